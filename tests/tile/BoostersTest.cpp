// Hint, undo and shuffle, how they are unlocked, and how more are earned.
#include "app/HostBridge.h"
#include "tile/TilePlayer.h"

using namespace engine;

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Adds to the tile player a list of kinds in the order of tiles(), so two lists are equal only if
// every tile has kept its kind.
class TileBoosters : public TilePlayer {
protected:
    static std::vector<int> kinds() {
        std::vector<int> all;
        for (const Tile* tile : tiles()) all.push_back(tile->kind());
        return all;
    }
};

// The letters are dealt from tile 48 downwards. For AAB the hint adds 45 to the two As, and for AB
// it fetches two As, 46 and 45. With ABBCDE six tiles are held, which leaves no room for the two
// that A lacks but enough for the one that B lacks, so 46, 47 and 40 go. With six different kinds
// no group fits, and nothing glows or leaves.
TEST_F(TileBoosters, TheHintCompletesTheFirstGroupThatThereIsRoomFor) {
    const struct {
        std::string_view taken;
        std::vector<int> glowing;
        std::string_view left;
    } cases[] = {
        {"AAB", {45, 47, 48}, "B"},
        {"AB", {45, 46, 48}, "B"},
        {"ABBCDE", {40, 46, 47}, "ACDE"},
        {"ABCDEF", {}, "ABCDEF"},
    };
    for (const auto& [taken, glowing, left] : cases) {
        SCOPED_TRACE(taken);
        play(2);
        deal(taken);
        takeFromTop(static_cast<int>(taken.size()));
        tap(hintButton);
        EXPECT_EQ(highlightedTiles(), glowing);
        wait(0.5f);
        if (taken == "AB") shot("hint");
        wait(1.4f);
        // That is 1.9 seconds after the tap, and the hint must still be holding input back.
        EXPECT_FALSE(inputIsOn());
        waitForInput();
        EXPECT_EQ(panelKinds(), left);
        expectEveryTileAccountedFor();
    }
    EXPECT_EQ(saved(keys::hints), 2);
}

// From tile 9 down the deal makes 9 an A, 8 to 6 Bs, 5 to 3 Cs, and 2 and 1 As. The hint must
// therefore reach under six other tiles for the partners of 9.
TEST_F(TileBoosters, OnAnEmptyPanelTheHintFetchesTheTopTileAndItsPartnersFromUnderOthers) {
    play(1);
    deal("ABBBCCCAA");
    tap(hintButton);
    // Looks while the three are on the panel, before the completed group is cleared away.
    wait(0.75f);
    EXPECT_THAT(panel(), ElementsAre(2, 1, 9));
    EXPECT_THAT(highlightedTiles(), IsEmpty());
    EXPECT_THAT(freeTiles(), ElementsAre(3, 6, 7, 8));
}

// An undo with nothing on the panel must cost nothing. After the deal 48 is A, 47 is B and 46 is
// A, and it is the B that goes back, where it covers 39 again.
TEST_F(TileBoosters, UndoSendsTheLowestTileHomeToCoverWhatItCovered) {
    play(2);
    tap(undoButton);
    waitForInput();
    EXPECT_EQ(saved(keys::undos), 2) << "nothing was undone";

    deal("ABA");
    takeFromTop(3);
    tap(undoButton);
    waitForInput();
    EXPECT_THAT(panel(), ElementsAre(48, 46));
    EXPECT_EQ(tile(47).name(), "UnSet");
    EXPECT_TRUE(tile(47).isFree());
    EXPECT_FALSE(tile(39).isFree());
    EXPECT_EQ(saved(keys::undos), 1);
    EXPECT_THAT(texts(), ElementsAre("1", "2"));
    expectEveryTileAccountedFor();
}

TEST_F(TileBoosters, ShuffleMovesKindsAboutTheBoardAndLeavesThePanel) {
    play(2);
    takeFromTop(2);
    const std::vector<int> before = kinds();
    const std::string held = panelKinds();
    tap(shuffleButton);
    EXPECT_NE(kinds(), before);
    // The same kinds in the same numbers, only on other tiles.
    EXPECT_THAT(kinds(), testing::UnorderedElementsAreArray(before));
    EXPECT_EQ(panelKinds(), held);
    // The pictures must follow the kinds: as many sprites show an icon as there are tiles of its
    // kind.
    for (const int kind : before)
        EXPECT_EQ(std::ssize(sprites(numbered(tileIconPattern, kind))), std::ranges::count(before, kind));
    EXPECT_EQ(saved(keys::shuffles), 1);
    // The count of undos comes first, then that of shuffles.
    EXPECT_THAT(texts(), ElementsAre("2", "1"));
}

// On level 1 neither the button nor a lock may answer. Each introduction then comes on its own
// level, and entering that level a second time must not bring it back.
TEST_F(TileBoosters, EachIsLockedUntilItsOneIntroduction) {
    enter(1);
    tap(hintButton);
    for (const Sprite* lock : sprites("CPA_Lock_Icon.png")) tap(*lock);
    EXPECT_EQ(timesHeard(sounds::button), 0);
    EXPECT_THAT(texts(), IsEmpty());

    const struct {
        int level;
        int booster;
        std::string_view button;
        std::size_t locksLeft;
    } introductions[] = {{2, 2, closeButton, 1}, {3, 1, "Booster_UnLock_Button.png", 1}, {5, 3, closeButton, 0}};
    for (const auto& [level, booster, button, locksLeft] : introductions) {
        SCOPED_TRACE(level);
        enter(level);
        shot(numbered("introduction-%d", booster));
        EXPECT_LT(stripBrightness(), 0.3f) << "the strip along the foot is dimmed too";
        EXPECT_TRUE(sees(numbered("Booster_UnLock_%d.png", booster)));
        EXPECT_EQ(sprites("CPA_Lock_Icon.png").size(), locksLeft);
        EXPECT_EQ(sprite(hintButton).opacity(), level < 3 ? 254 : 255);
        // Tries for a tile while the introduction is open; silence shows that the touch did not
        // reach the board.
        takeFromTop(1, 0);
        EXPECT_EQ(timesHeard(sounds::tileTap), 0) << "the board is behind the dimmer";
        choose(button);
        waitForInput();
        EXPECT_FALSE(isOpen("Booster_UnLock"));
        EXPECT_NEAR(stripBrightness(), 1, 0.02);
        enter(level);
        EXPECT_FALSE(isOpen("Booster_UnLock"));
    }
}

TEST_F(TileBoosters, ALevelOpensWithAnOfferOfTheFirstBoosterThatHasRunOut) {
    for (const auto& [key, text] :
         {std::pair{keys::undos, "Get 2 Undo"}, {keys::shuffles, "Get 2 Shuffle"}, {keys::hints, "Get 2 Hint"}}) {
        save(key, 0);
        play(6);
        EXPECT_THAT(screens(), ElementsAre("Tile_PlayArea", "Tile_WatchAds_Popup"));
        EXPECT_THAT(texts(), Contains(text));
        shot(numbered("offer-%d", shared.WatchAdsSelected));
        EXPECT_LT(stripBrightness(), 0.3f);
        choose(closeButton);
        waitForInput();
        EXPECT_THAT(screens(), ElementsAre("Tile_PlayArea"));
        // Closing the offer gives no booster.
        EXPECT_EQ(saved(key), 0);
    }
}

TEST_F(TileBoosters, AnOfferWaitsForItsVideoBehindASpinnerThatStaysRound) {
    save(keys::undos, 0);
    play(6);
    choose(watchButton);
    wait(0.5f);
    shot("offer-waiting");
    EXPECT_LT(stripBrightness(), 0.1f) << "under both dimmers";
    // Looks at four moments, 7 frames apart, because a turning picture may look right at one angle
    // and be stretched at another.
    for (int turns = 0; turns < 4; ++turns, step(7)) EXPECT_TRUE(isRoundOnTheWindow(sprite("LF_loading.png")));
}

// The single shuffle is spent first, so the second tap changes no kinds and leads to the offer.
// The video alone adds nothing to the store: the two boosters arrive with the claim.
TEST_F(TileBoosters, OneVideoGivesTwoBoostersHoweverOftenClaimIsTapped) {
    save(keys::shuffles, 1);
    play(6);
    tap(shuffleButton);
    waitForInput();
    const std::vector<int> before = kinds();
    tap(shuffleButton);
    EXPECT_EQ(kinds(), before);

    watchVideo();
    EXPECT_EQ(timesHostCalled(hostMethods::showReward), 1);
    EXPECT_TRUE(sees("After_Ads_Item_3.png"));
    EXPECT_FALSE(sees(watchButton));
    EXPECT_EQ(saved(keys::shuffles), 0) << "not before it is claimed";
    shot("reward");
    EXPECT_LT(stripBrightness(), 0.3f);
    // Three taps, a frame apart, must still give 2 boosters and one sound, not 6 and three.
    for (int taps = 0; taps < 3; ++taps, step()) tap(claimButton);
    wait(0.75f);
    shot("reward-claimed");
    wait(0.3f);
    EXPECT_EQ(saved(keys::shuffles), 2);
    EXPECT_EQ(timesHeard(sounds::boosterGained), 1);
    EXPECT_THAT(screens(), ElementsAre("Tile_PlayArea"));
    EXPECT_THAT(texts(), ElementsAre("2", "2"));
    tap(shuffleButton);
    EXPECT_NE(kinds(), before);
}

// A lost touch: the tile that came down under it stays taken, and a booster under it presses nothing.
TEST_F(TileBoosters, ALostTouchPressesNoBoosterAndLeavesTheBoardPlaying) {
    play(2);
    const int first = freeTiles().front();
    down(centreOf(tile(first)));
    cancel();
    wait(1);
    // This tile stays on the panel for the rest of the test, so an undo that was wrongly pressed
    // would have something to send back.
    EXPECT_THAT(panel(), ElementsAre(first));

    for (const std::string_view button : {hintButton, undoButton, shuffleButton}) {
        const std::vector<int> before = kinds();
        down(centreOf(sprite(button)));
        cancel();
        // Long enough for a wrongly pressed booster to show on the panel, in the kinds or as a
        // glow.
        wait(2);
        EXPECT_THAT(screens(), ElementsAre("Tile_PlayArea")) << button;
        EXPECT_EQ(kinds(), before) << button;
        EXPECT_THAT(panel(), ElementsAre(first)) << button;
        EXPECT_TRUE(highlightedTiles().empty()) << button;
    }
    for (const std::string_view key : {keys::hints, keys::undos, keys::shuffles}) EXPECT_EQ(saved(key), 2) << key;

    tap(tile(freeTiles().front()));
    wait(1);
    EXPECT_EQ(panel().size(), 2u) << "the board plays on";
}

}  // namespace
}  // namespace game
