// The level screen, and what follows a win or a loss.
#include "app/HostBridge.h"
#include "engine/scene/ProgressTimer.h"
#include "support/Kills.h"
#include "tile/TilePlayer.h"

using namespace engine;

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TileLevelScreen : public TilePlayer {};

class TileWin : public TilePlayer {
protected:
    void win(int level) {
        play(level);
        clearBoard();
        // Clears the record before the popup, so host calls counted by the tests belong to the
        // result and not to the play.
        forgetEvents();
        waitForPopup("Tile_Level_Completed");
    }
    // The cast is unchecked, so the sprite with this picture must really be a ProgressTimer.
    static float progress() { return static_cast<ProgressTimer&>(sprite("Tile_LCS_Progress.png")).percentage(); }
};

class TileLoss : public TilePlayer {
protected:
    TileLoss() {
        play(2);
        // Seven tiles with two pairs and no three alike: the panel is full and stuck, so each test
        // of this fixture starts at the popup of a loss.
        deal("AABCDDE");
        takeFromTop(7);
        waitForPopup("Tile_Level_Failed");
    }
};

TEST_F(TileLevelScreen, ShowsTheSavedLevelAndIsLeftByItsButtonAlone) {
    // A saved level below 1 is shown as 1, but one past the table keeps its own number, even
    // though its board is a repeat.
    for (const auto& [level, label] : {std::pair{-3, "L-1"}, {130, "L-130"}}) {
        save(keys::tileLevel, level);
        open("Tile_LevelScreen");
        wait(3.2f);
        EXPECT_THAT(texts(), ElementsAre(label));
    }
    shot("level-screen");
    // The device's back key does nothing here; the screen's own button is what leaves it.
    back();
    wait(1);
    EXPECT_EQ(scene(), "Tile_LevelScreen");
    tap("HO_BackBtn.png");
    waitForScene("Main_LevelScreen");
}

TEST_F(TileWin, MovesTheBarOneStepAndSavesTheNextLevelAtOnce) {
    // The bar has five steps of 20. Level 4 is the fourth of its five and goes from 60 to 80;
    // level 6 starts a new round at 0. Level 0 is played as level 1, so 2 is saved next.
    for (const auto& [level, from, next] : {std::tuple{4, 60, 5}, {6, 0, 7}, {0, 0, 2}}) {
        SCOPED_TRACE(level);
        win(level);
        // Read before the bar has moved, so the next level is kept even if the player leaves
        // during the animation.
        EXPECT_EQ(saved(keys::tileLevel), next);
        EXPECT_FLOAT_EQ(progress(), from);
        wait(1.5f);
        EXPECT_FLOAT_EQ(progress(), from + 20);
        if (level == 4) shot("level-complete");
        EXPECT_LT(stripBrightness(), 0.3f) << "the strip along the foot is dimmed too";
        EXPECT_TRUE(sees(nextButton));
        EXPECT_FALSE(sees(claimButton));
        EXPECT_EQ(timesHostCalled(hostMethods::review), 0);
    }
}

TEST_F(TileWin, EveryFifthGivesAGiftAndEveryTenthAsksForAReview) {
    const std::array countKeys{keys::hints, keys::undos, keys::shuffles};
    for (const int level : {5, 10}) {
        SCOPED_TRACE(level);
        for (const auto key : countKeys) save(key, 1);
        win(level);
        EXPECT_EQ(timesHostCalled(hostMethods::review), level == 10 ? 1 : 0);

        wait(1.4f);
        // One of the three counts has gone from 1 to 3 and the others are untouched; which one is
        // left to chance.
        const std::array counts{saved(countKeys[0]), saved(countKeys[1]), saved(countKeys[2])};
        EXPECT_THAT(counts, testing::UnorderedElementsAre(1, 1, 3)) << "saved before the box opens";
        wait(1.15f);
        shot("gift-closed");
        wait(1);
        shot("gift-open");
        // The place of the largest count tells which gift was drawn. The icons are numbered from
        // 1, so undos at index 1 must show icon 2.
        const auto gift = std::ranges::max_element(counts) - counts.begin();
        EXPECT_TRUE(sees(numbered("Tile_Gift_Icon_%d.png", static_cast<int>(gift) + 1)));
        EXPECT_FALSE(sees(nextButton));

        choose(claimButton);
        waitForNewBoard();
        EXPECT_EQ(tiles().size(), levelNumbered(level + 1).layout.homes().size());
        // Still 3 and not 5: the claim button closes the popup and does not pay the gift out
        // again.
        EXPECT_EQ(saved(countKeys.at(gift)), 3);
    }
}

// The fifth level's win saves the next level and a gift, which the popup shows 2.3 s later.
TEST_F(TileWin, TheLevelAndTheGiftAreSavedTogetherWhereverAKillFalls) {
    expectSavedWhole(*this, [this](const std::string& folder, const std::function<void()>& stepStarts) {
        launch({.dataDir = folder});
        play(5);
        // Called after the level is open, so the saves made by starting it lie outside the step
        // under test.
        stepStarts();
        clearBoard();
        waitForPopup("Tile_Level_Completed");
        waitUntil([] { return sees("Tile_Gift_Title.png"); }, "the gift");
    });
}

TEST_F(TileLoss, AVideoSendsThreeTilesBackAndHintsEmptyThePanelForFree) {
    wait(0.5f);
    shot("level-failed");
    EXPECT_LT(stripBrightness(), 0.3f);
    watchVideo();
    wait(0.9f);
    EXPECT_THAT(screens(), ElementsAre("Tile_PlayArea"));
    // The three tiles at the end of AABCDDE, both Ds and the E, go back to the board.
    EXPECT_EQ(panelKinds(), "AABC");
    expectEveryTileAccountedFor();

    // Time for the hints to work unaided. One more A, two Bs and two Cs complete the three matches
    // heard.
    wait(10);
    EXPECT_THAT(panel(), IsEmpty());
    EXPECT_EQ(timesHeard(sounds::tileMatch), 3);
    EXPECT_THAT(texts(), ElementsAre("2", "2"));
    clearBoard();
    waitForPopup("Tile_Level_Completed");
}

TEST_F(TileLoss, CanBeLostAgainAfterAContinue) {
    watchVideo();
    wait(0.2f);
    for (int kind = 10; kind < 13; ++kind) {
        // The tile that takeFromTop picks next gets a kind of its own, so nothing matches and the
        // four tiles left after the video grow to seven.
        tile(freeTiles().back()).setKind(kind);
        takeFromTop(1, 0.15f);
    }
    wait(3);
    EXPECT_THAT(screens(), ElementsAre("Tile_PlayArea", "Tile_Level_Failed"));
}

TEST_F(TileLoss, AnOldReportDoesNotContinueButALateOneDoes) {
    // This report comes before a video was asked for, so it must not pay for the one chosen next.
    AfterWatchAdsReward2();
    choose(watchButton);
    step();
    EXPECT_FALSE(sees("LF_loading.png"));

    choose(watchButton);
    wait(1);
    shot("video-wait");
    EXPECT_LT(stripBrightness(), 0.1f) << "under both dimmers";
    // Looks four times, seven frames apart, so a sign that is stretched in just some of its frames
    // is noticed.
    for (int turns = 0; turns < 4; ++turns, step(7)) EXPECT_TRUE(isRoundOnTheWindow(sprite("LF_loading.png")));
    tap(closeButton);
    wait(11);
    EXPECT_TRUE(isOpen("Tile_Level_Failed")) << "its buttons are covered while it waits";
    // The report comes after more than 11 s of waiting and still continues the level, since the
    // popup has not been closed.
    AfterWatchAdsReward2();
    step();
    EXPECT_FALSE(isOpen("Tile_Level_Failed"));
}

TEST_F(TileLoss, ClosingStartsTheLevelAgainEvenIfALateRewardArrives) {
    choose(watchButton);
    wait(11);
    choose(closeButton);
    // The reward arrives between the press on close and the new board. Closing has already settled
    // the matter, so the level must start afresh instead of going on.
    AfterWatchAdsReward2();
    waitForNewBoard();
    // These are the free tiles of an untouched level 2; a board that had been continued would have
    // others uncovered.
    EXPECT_THAT(freeTiles(), ElementsAre(29, 34, 45, 46, 47, 48));
    EXPECT_THAT(panel(), IsEmpty());
    EXPECT_EQ(saved(keys::tileLevel), 2);
}

}  // namespace
}  // namespace game
