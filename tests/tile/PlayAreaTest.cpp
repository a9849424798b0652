// Dealing, covering, matching and the tutorial.
#include <map>
#include <set>

#include "tile/TilePlayer.h"

using namespace engine;

namespace game {
namespace {

using testing::ElementsAre;

class TileBoard : public TilePlayer {};
class TileTutorial : public TilePlayer {
protected:
    // The hand may be showing either of two pictures, so the lookup takes whichever is present at
    // the moment.
    static const Sprite& hand() { return sprite(sprites("PA_Hand_1.png").empty() ? "PA_Hand_2.png" : "PA_Hand_1.png"); }
    static bool handPointsAt(int number) {
        // The positions are compared exactly, so the hand has to rest at its offset from the tile
        // and not be on its way there.
        return sees(hand()) && hand().position() == tile(number).position() + Vec2{10, -35};
    }
};

TEST_F(TileBoard, KindsAreDealtInGroupsAndAfreshEachTime) {
    const auto kindsDealt = [this](int level) {
        play(level);
        std::vector<int> kinds;
        for (const Tile* tile : tiles()) kinds.push_back(tile->kind());
        return kinds;
    };
    // The last group takes what is left: 48 tiles in nines leave 3, and the 102 tiles of level 35
    // in twelves leave 6.
    const std::map<int, std::multiset<int>> groups{
        {1, {6, 3}}, {2, {9, 9, 9, 9, 9, 3}}, {35, {12, 12, 12, 12, 12, 12, 12, 12, 6}}};
    for (const auto& [level, sizes] : groups) {
        const std::vector<int> kinds = kindsDealt(level);
        std::multiset<int> found;
        for (const int kind : std::set(kinds.begin(), kinds.end())) {
            // Counts the icons on show and not the tiles' own kinds, so a tile with the wrong
            // picture fails. Were two groups dealt the same kind, they would show up here as one
            // group of 18.
            found.insert(static_cast<int>(sprites(numbered(tileIconPattern, kind)).size()));
        }
        EXPECT_EQ(found, sizes) << "level " << level;
    }
    EXPECT_NE(kindsDealt(2), kindsDealt(2));
}

TEST_F(TileBoard, OnlyUncoveredTilesCanBeTakenAndTakingOneUncoversAtOnce) {
    play(1);
    EXPECT_THAT(freeTiles(), ElementsAre(7, 8, 9));
    // Tile 1 is covered. The point is off its centre, where no free tile takes the tap either, or
    // the sound would be heard.
    tap(centreOf(tile(1)) + Vec2{-20, 20});
    EXPECT_EQ(timesHeard(sounds::tileTap), 0);

    // There is no lift yet: the tile is taken on the press, and the tiles beneath are free before
    // it has reached the panel.
    down(centreOf(tile(7)));
    EXPECT_EQ(timesHeard(sounds::tileTap), 1);
    EXPECT_THAT(freeTiles(), ElementsAre(1, 4, 8, 9)) << "5 still lies under 8";
    wait(0.3f);
    EXPECT_THAT(panel(), ElementsAre(7));
    tap(tile(7));
    EXPECT_EQ(timesHeard(sounds::tileTap), 1) << "a tile in the panel takes no tap";
}

TEST_F(TileBoard, ThreeAlikeVanishAndTheRestCloseUpEvenFromAFullPanel) {
    play(2);
    // The letters are the kinds in the order in which takeFromTop takes the tiles. The first six
    // make AABCDE, and the seventh is the third A.
    deal("ABCADEA");
    takeFromTop(6);
    EXPECT_EQ(panelKinds(), "AABCDE");
    shot("panel-nearly-full");

    // The seventh tile fills the panel and completes a match together, which must not count as a
    // loss. The match sounds between 0.15 and 0.25 s after the tap, and the gap has closed 0.3 s
    // later.
    takeFromTop(1, 0.15f);
    EXPECT_EQ(timesHeard(sounds::tileMatch), 0);
    wait(0.1f);
    EXPECT_EQ(timesHeard(sounds::tileMatch), 1);
    wait(0.3f);
    EXPECT_EQ(panelKinds(), "BCDE");
    EXPECT_THAT(screens(), ElementsAre("Tile_PlayArea"));
    expectEveryTileAccountedFor();
}

TEST_F(TileBoard, AFullPanelTakesNoEighthTileAndLosesOnce) {
    play(2);
    deal("ABCDEFGA");
    // Nine taps come faster than the tiles fly, so the eighth and ninth arrive while earlier ones
    // are still in the air. The eighth is an A, a kind the panel holds, and is refused all the
    // same.
    takeFromTop(9, 0.04f);
    wait(3);
    EXPECT_EQ(panelKinds(), "ABCDEFG");
    EXPECT_THAT(screens(), ElementsAre("Tile_PlayArea", "Tile_Level_Failed"));
    expectEveryTileAccountedFor();
}

TEST_F(TileBoard, AFingerHeldThroughALossWorksNoBoosterBeneathThePopup) {
    play(2);
    deal("ABCDEFG");
    const Vec2 onUndo = centreOf(sprite(undoButton));
    // A second finger goes down before the loss and lifts after the popup accepts input, so the
    // press begins and ends on either side of it.
    down(onUndo, 1);
    takeFromTop(7);
    waitForPopup("Tile_Level_Failed");
    waitForInput();
    up(onUndo, 1);
    wait(0.5f);
    EXPECT_EQ(panelKinds(), "ABCDEFG");
    EXPECT_EQ(saved(keys::undos), 2);
}

// The hint's two seconds of paused input end with the popup's own first second.
TEST_F(TileBoard, AHintTakenAsTheLastTileGoesInLeavesTheLossOpenToItsButtons) {
    play(12);
    deal("ABCDEFG");
    takeFromTop(6);
    tap(tile(freeTiles().back()));
    // Two frames on, the last tile is still flying and the loss is not yet declared, which lets
    // the hint in.
    step(2);
    tap(hintButton);
    waitUntil([] { return isOpen("Tile_Level_Failed"); }, "the loss");
    wait(1.6f);
    tap(closeButton);
    waitForNewBoard();
    EXPECT_THAT(screens(), ElementsAre("Tile_PlayArea"));
}

TEST_F(TileBoard, AWinKeepsInputOffUntilItsOnePopupIsReady) {
    play(1);
    deal("AAABBBCCC");
    takeFromTop(8);
    // No pause after the last tile, so that the wait below catches the moment of the win and the
    // frames are counted from there.
    takeFromTop(1, 0);
    waitUntil([this] { return timesHeard(sounds::boardCleared) == 1; }, "the win");
    // Input is looked at in every one of the 120 frames, because a gap of a single frame would let
    // a tap through.
    for (int frame = 0; frame < 120; ++frame, step()) ASSERT_FALSE(inputIsOn()) << "frame " << frame;
    wait(3);
    EXPECT_EQ(timesHeard(sounds::boardCleared), 1);
    EXPECT_THAT(screens(), ElementsAre("Tile_PlayArea", "Tile_Level_Completed"));
    EXPECT_EQ(saved(keys::tileLevel), 2);
}

// A finger rests on a button of the bar while the last tile is taken, or the panel is filled with
// no three alike, and lifts a frame later, or two, and so on until the result is up: it presses
// nothing, whether the button would act or offer a video.
TEST_F(TileBoard, TheTileThatSettlesTheLevelLeavesTheBarNothingToPress) {
    struct Ending {
        int level;
        std::string_view kinds;
        std::string popup;
    };
    // Level 1 has nine tiles, so three matches clear it; in level 2, seven different kinds fill
    // the panel.
    const Ending endings[] = {{1, "AAABBBCCC", "Tile_Level_Completed"}, {2, "ABCDEFG", "Tile_Level_Failed"}};
    const std::array<std::string_view, 4> buttons{"HO_BackBtn.png", hintButton, undoButton, shuffleButton};
    // Returns whether the popup was up when the finger lifted.
    const auto liftAfter = [this](const Ending& ending, std::string_view button, int count, int frames) {
        const auto& [level, kinds, popup] = ending;
        // Counts at 0 from the start would bring the offer up as the level opens.
        for (const auto key : {keys::undos, keys::shuffles}) save(key, 2);
        play(level);
        wait(0.1f);
        deal(kinds);
        // The count under test is set once the level is open, and 0 then makes the button offer a
        // video.
        for (const auto key : {keys::undos, keys::shuffles}) save(key, count);
        // All but the last tile are taken at a slow pace, so they have landed and matched before
        // the finger goes down.
        takeFromTop(static_cast<int>(kinds.size()) - 1, 0.3f);
        const Vec2 onButton = centreOf(sprite(button));
        down(onButton, 1);
        tap(tile(freeTiles().back()));
        step(frames);
        const bool wasUp = isOpen(popup);
        // Drops the sounds made so far, so a button sound heard afterwards can come only from the
        // lift.
        forgetEvents();
        up(onButton, 1);
        wait(1.5f);
        return wasUp;
    };
    for (const auto& ending : endings) {
        for (const int count : {2, 0}) {
            for (const std::string_view button : buttons) {
                // Has no limit of its own: it ends at the first delay for which the popup was
                // already up, so each earlier frame gets its own run. If the popup never came, the
                // check of the screens would end the test.
                for (int frame = 0;; ++frame) {
                    SCOPED_TRACE(ending.popup + ", " + std::string(button) + " at " + std::to_string(count) +
                                 ", frame " + std::to_string(frame));
                    const bool popupWasUp = liftAfter(ending, button, count, frame);
                    ASSERT_THAT(screens(), ElementsAre("Tile_PlayArea", ending.popup));
                    EXPECT_EQ(timesHeard(sounds::button), 0);
                    // The win moves the saved level from 1 to 2, while the loss leaves it at 2.
                    EXPECT_EQ(saved(keys::tileLevel), ending.level == 1 ? 2 : ending.level);
                    EXPECT_EQ(saved(keys::undos), count);
                    EXPECT_EQ(saved(keys::shuffles), count);
                    EXPECT_EQ(panelKinds(), ending.level == 1 ? "" : ending.kinds);
                    if (popupWasUp) break;
                }
            }
        }
    }
}

TEST_F(TileTutorial, WalksANewPlayerFromTheLevelScreenToLevelTwo) {
    open("Tile_LevelScreen");
    wait(0.2f);
    EXPECT_THAT(texts(), ElementsAre("L-1"));
    tap("Tile_LS_Play.png");
    waitForScene("LoadingScreen");
    waitForScene("Tile_PlayArea");
    waitForInput();
    shot("tutorial");

    // Tile 8 is uncovered, but the tutorial wants 9 first and takes no other.
    tap(tile(8));
    EXPECT_EQ(timesHeard(sounds::tileTap), 0);
    for (int number = 9; number >= 1; --number) {
        EXPECT_TRUE(handPointsAt(number)) << number;
        // Checked before each tap, so the tutorial counts as done only after tile 1, the last, is
        // taken.
        EXPECT_FALSE(saved(keys::tileTutorialDone));
        tap(tile(number));
        wait(0.6f);
        // Each third tile completes a match: after tile 9 the panel holds 1, after 8 it holds 2
        // and after 7 it is empty.
        EXPECT_EQ(std::ssize(panel()), (10 - number) % 3);
    }
    EXPECT_FALSE(sees(hand()));
    EXPECT_TRUE(saved(keys::tileTutorialDone));

    choose(nextButton);
    waitForNewBoard();
    EXPECT_EQ(tiles().size(), 48U);

    // Level 1 again, now without the hand: tile 7 may go first, although the tutorial would have
    // asked for 9.
    enter(1);
    tap(tile(7));
    EXPECT_FALSE(tile(7).isOnBoard()) << "the tutorial is shown only once";
}

TEST_F(TileTutorial, StartsOverIfLeftAndWaitsForATileThatFoundNoRoom) {
    enter(1);
    takeFromTop(4);
    tap("HO_BackBtn.png");
    waitForScene("Tile_LevelScreen");
    enter(1);
    // Leaving after four tiles keeps nothing of the tutorial, so the hand is back at the first
    // tile and not at 5.
    EXPECT_TRUE(handPointsAt(9));

    // Tiles 9 to 3 fill the seven slots before the first match has gone, so the tap on tile 2
    // finds no room. The hand must stay at 2 and not move on to 1, or the level could not be
    // finished.
    takeFromTop(8, 0.04f);
    wait(1);
    EXPECT_TRUE(handPointsAt(2));
    takeFromTop(2);
    waitForPopup("Tile_Level_Completed");
}

}  // namespace
}  // namespace game
