// The way from the level screen through a stage's result and back.
#include "Seeker.h"
#include "app/Host.h"
#include "support/Kills.h"

using namespace engine;

namespace game {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

using HiddenObjectScreens = Seeker;

// Plays through whole screens by taps, drags and waits, then checks the current scene, the saved
// keys and the calls to the host. Most tests save progress first and then open a scene, because
// the screens take their state from the store. The path covered runs from the level screen over
// the loading screen into a play area, on to the result and back, with the shop as a side branch.
// The last test replays two saving steps for the kill check.
TEST_F(HiddenObjectScreens, TheModeIsEnteredFromTheChooserAndLeftByTheBackButtonOnly) {
    save(keys::highestOpenLevel, 3);
    open("Main_LevelScreen");
    tap("MLS_Icon_2.png");
    waitForScene("HO_LevelScreen");
    EXPECT_EQ(saved(keys::levelScreenVisited), 1);
    EXPECT_EQ(saved(keys::levelIsOpen, 3), 1);
    EXPECT_EQ(saved(keys::levelIsOpen, 4), 0);
    // The shop's back key needs two seconds before it works. Waiting longer than that here shows
    // that the key is ignored, not just pressed too early.
    wait(2.1f);
    back();
    wait(1);
    EXPECT_EQ(scene(), "HO_LevelScreen");
    tap("HO_BackBtn.png");
    waitForScene("Main_LevelScreen");
}

TEST_F(HiddenObjectScreens, TheHighestOpenLevelsCardStartsInViewAndLoadsItsLevelOnce) {
    for (int level = 1; level <= levelCount; ++level) {
        save(keys::highestOpenLevel, level);
        open("HO_LevelScreen");
        shot(numbered("level-screen-%d", level));
        const Sprite& card = sprite(numbered("LS_Lvl_%d.png", level));
        const Rect box = card.toScreen().bounds(Rect::of(card.size()));
        EXPECT_TRUE(box.left >= 0 && box.right <= designSize.width) << level;

        // Clears the sounds of earlier rounds, so that the count below covers this level's taps
        // alone.
        forgetEvents();
        const Sprite& playButton = *sprites("HO_LS_Play.png").at(static_cast<std::size_t>(level - 1));
        // Even levels are entered by the card and odd ones by its play button, so both ways are
        // covered. The second tap, a few steps later, must be ignored: one button sound, one load.
        tap(level % 2 == 0 ? card : playButton);
        step(5);
        tap(card);
        EXPECT_EQ(timesHeard(sounds::button), 1);
        waitForScene("HO_LoadingScreen");
        // Checking at 1.9 and again at 2.1 seconds pins the loading screen's stay to about two
        // seconds.
        wait(1.9f);
        EXPECT_EQ(scene(), "HO_LoadingScreen");
        wait(0.2f);
        EXPECT_EQ(scene(), numbered("HO_PlayArea_%d", level));
    }
}

TEST_F(HiddenObjectScreens, DraggingTheCardsReachesTheLastLevelWithoutChoosingOne) {
    open("HO_LevelScreen");
    // Each stroke pulls 900 units to the left. If one counted as a tap on a card, another level
    // could load and the wait for the fifth play area would fail.
    for (int stroke = 0; stroke < 4; ++stroke) drag({1000, 350}, {100, 350});
    wait(2);
    tap("LS_Lvl_5.png");
    waitForScene("HO_PlayArea_5");
}

TEST_F(HiddenObjectScreens, TheBarsRunFromTheOldProgressToTheNew) {
    // Progress may be saved above 100, but a bar stops at full: this 115 shows as 100 on the level
    // screen.
    save(numbered(keys::levelProgress, 1), 115);
    save(numbered(keys::levelProgress, 3), 100);
    save(numbered(keys::levelProgress, 2), 40);
    save(numbered(keys::levelStage, 2), 3);
    enter(2);
    findAll();
    waitForScene("HO_LevelComplete");
    wait(0.5f);
    // Half a second in, the bar is midway between 40 and 60, the gain being the 20 of a quick
    // third stage.
    EXPECT_THAT(percentages("LS_StarProgress.png"), ElementsAre(FloatNear(50, 1)));
    wait(1);
    shot("result");
    EXPECT_THAT(percentages("LS_StarProgress.png"), ElementsAre(60));
    EXPECT_EQ(timesHostCalled(hostMethods::review), 1);
    // Levels 1 and 3 are complete, so 2 and 4 are opened, and 4 is the highest. Level 3 stays
    // closed because level 2 has only reached 60.
    EXPECT_EQ(saved(keys::highestOpenLevel), 4);
    EXPECT_THAT((std::array{saved(keys::levelIsOpen, 2), saved(keys::levelIsOpen, 3), saved(keys::levelIsOpen, 4)}),
                ElementsAre(1, 0, 1));

    tap("HO_LCS_Continue.png");
    waitForScene("HO_LevelScreen");
    // Every bar starts near 40, the old progress of the level just played, even those of levels 4
    // and 5, which end at 0.
    EXPECT_THAT(percentages("HO_LS_Star_Progress.png"), testing::Each(FloatNear(40, 2)));
    wait(1);
    EXPECT_THAT(percentages("HO_LS_Star_Progress.png"), ElementsAre(100, 60, 100, 0, 0));
    drag({300, 350}, {900, 350});
    shot("level-screen-progress");
}

TEST_F(HiddenObjectScreens, ContinueGoesByTheLoadingScreenEveryOtherTimeEvenIfTappedTwice) {
    for (const char* next : {"LoadingScreen", "HO_LevelScreen", "LoadingScreen", "HO_LevelScreen"}) {
        open("HO_LevelComplete");
        // This tap comes before the button shows and must do nothing.
        tap("HO_LCS_Continue.png");
        wait(0.5f);
        ASSERT_EQ(scene(), "HO_LevelComplete") << "the button was not showing yet";
        // If both taps counted, the turn would pass twice and the next round would meet the wrong
        // scene.
        tap("HO_LCS_Continue.png");
        tap("HO_LCS_Continue.png");
        wait(0.3f);
        EXPECT_EQ(scene(), next);
        waitForScene("HO_LevelScreen");
    }
}

TEST_F(HiddenObjectScreens, TheShopClosesOnceByItsButtonOrTheBackKeyAndTheLevelScreenWorksAgain) {
    open("HO_LevelScreen");
    // Three rounds show that the level screen takes input again after either way of closing.
    for (const bool byKey : {false, true, false}) {
        doubleTap("HO_CoinBtn.png");
        waitForScene("HO_ShopScreen");
        wait(1.5f);
        // Pressed at 1.5 seconds, this must be ignored. The next press comes at 2.1 seconds and
        // closes the shop.
        back();
        wait(0.6f);
        ASSERT_EQ(scene(), "HO_ShopScreen") << "the back key needs two seconds";
        if (byKey) {
            back();
        } else {
            doubleTap("LCS_Close.png");
        }
        wait(0.5f);
        ASSERT_EQ(scene(), "HO_LevelScreen");
    }
}

// Levels 2 and 3 are complete, and level 1 is at its second stage: the end of that stage scores it,
// raises its stage, grants coins and opens levels 3 and 4 again, and the first visit to the level
// screen marks the levels open.
TEST_F(HiddenObjectScreens, AStageEndAndAFirstVisitAreEachSavedWholeWhereverAKillFalls) {
    // Launches on the folder it is given before saving anything, so the preparation lands in that
    // run's own data.
    const auto startWithTwoLevelsDone = [this](const std::string& folder) {
        launch({.dataDir = folder});
        for (const int level : {2, 3}) save(numbered(keys::levelProgress, level), 100);
        save(keys::highestOpenLevel, 4);
    };
    // Each step prepares its state first and calls stepStarts just before the action under test.
    // The stage takes seven finds, so six come before the call and the seventh ends the stage.
    // Only the first step marks the level screen as visited; the second needs that mark unset.
    const std::map<std::string, PlayedStep> steps{
        {"a stage's end",
         [this, startWithTwoLevelsDone](const std::string& folder, const std::function<void()>& stepStarts) {
             startWithTwoLevelsDone(folder);
             save(keys::levelScreenVisited, true);
             save(numbered(keys::levelProgress, 1), 20);
             save(numbered(keys::levelStage, 1), 2);
             enter(1);
             for (int finds = 1; finds < 7; ++finds) find(named().back());
             stepStarts();
             find(named().back());
             waitForScene("HO_LevelComplete");
         }},
        {"the level screen's first visit",
         [this, startWithTwoLevelsDone](const std::string& folder, const std::function<void()>& stepStarts) {
             startWithTwoLevelsDone(folder);
             stepStarts();
             open("HO_LevelScreen");
         }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        expectSavedWhole(*this, step);
    }
}

}  // namespace
}  // namespace game
