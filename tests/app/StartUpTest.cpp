/*
 * Launches the game on fresh, used, half-written and read-only data and checks what is stored,
 * shown and heard afterwards. The saved defaults are spelled out once, in expectDefaults, and
 * serve both the plain first launch and the one that is cut short. Later launches are played by
 * restarting the harness or by launching again on the same folder.
 */
#include "app/Keys.h"
#include "support/Kills.h"
#include "support/Reader.h"
#include "support/TempFolder.h"

using namespace engine;

namespace game {
namespace {

class StartUp : public Player {
protected:
    // The keys are written out as text, so a changed name in the game's own constants shows up
    // here. A missing key fails as well as a wrong number, since find then gives nullopt.
    static void expectDefaults() {
        std::map<std::string, int> expected{
            {"HOTotalCoin", 100}, {"LevelOpen", 1},   {"Level_Open", 1},    {"TotalHint", 2},       {"TotalShuffle", 2},
            {"TotalUndo", 2},     {"FirstTimeLS", 0}, {"ClickOnRateUS", 0}, {"FirstTimeLaunch", 1},
        };
        for (int n = 2; n <= 6; ++n) expected[numbered("FirstTimeLaunch%d", n)] = 1;
        // The comparison is stored as a number: 1 for the first level, 0 for levels 2 to 8.
        for (int n = 1; n <= 8; ++n) expected[numbered("HO_Open_Level_%d", n)] = n == 1;
        for (const auto& key : series("LevelStar_%d", 12)) expected[key] = 0;
        for (const auto& key : series("HOLVLStore_%d", 12)) expected[key] = 1;
        for (const auto& key : series("LS_UnLock_Level_%d", 3)) expected[key] = 0;
        for (const auto& [key, value] : expected) EXPECT_EQ(store().find(key), value) << key;
    }
};

TEST_F(StartUp, AFreshGameHasItsDefaultsItsMusicAndItsSplash) {
    expectDefaults();
    EXPECT_EQ(store().find(keys::levelScreenVisited), std::nullopt);
    EXPECT_EQ(scene(), "Splace_Screen");
    EXPECT_EQ(timesHeard("Cleaning_BG_Music.mp3"), 1);
    EXPECT_EQ(harness().recorder().musicVolume, 0.2f);
}

TEST_F(StartUp, ALaterLaunchRedoesOnlyTheBlocksThatLackTheirMarker) {
    save(keys::coins, 7);
    save(keys::tileLevel, 30);
    harness().restart();
    EXPECT_EQ(shared.HOTotalCoin, 7);
    // With this marker cleared its block runs again and puts the coins back to 100. The tile level
    // stays at 30, so that block must not touch it.
    save("FirstTimeLaunch5", false);
    harness().restart();
    EXPECT_EQ(shared.HOTotalCoin, 100);
    EXPECT_EQ(shared.SelectedPlayArea, 30);
}

TEST_F(StartUp, AFirstLaunchCutShortAnywhereIsMadeGoodByTheNext) {
    expectSavedWhole(
        *this,
        [this](const std::string& folder, const std::function<void()>& stepStarts) {
            // Called right before the launch under test; the second function then starts the game
            // on whatever that launch left in the folder.
            stepStarts();
            launch({.dataDir = folder});
        },
        [this](const std::string& folder) {
            launch({.dataDir = folder});
            expectDefaults();
        });
}

TEST_F(StartUp, AReadOnlyFolderShowsTheSavedProgressAndSaysOnceThatNoMoreWillBeSaved) {
    const TempFolder folder;
    launch({.dataDir = folder.path()});
    save(keys::coins, 5000);
    save(keys::tileLevel, 40);
    launch();
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);

    const std::string said = asReader([&] {
        launch({.dataDir = folder.path()});
        open("Tile_LevelScreen");
        wait(3.2f);
        std::fprintf(stderr, "%d coins, %s\n", shared.HOTotalCoin, texts().at(0).c_str());
    });
    EXPECT_THAT(said, testing::HasSubstr("5000 coins, L-40"));
    // One line break belongs to the line printed above, which leaves exactly one for the warning.
    EXPECT_EQ(std::ranges::count(said, '\n'), 2) << said;
    EXPECT_THAT(said, testing::HasSubstr("progress will not be saved"));
    // Without the write permission the folder's entries could not be removed again.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

TEST_F(StartUp, OnlyAFrameTwiceAsHighAsWideNarrowsTheInterfaceFurther) {
    // The limit itself counts as narrow: 1000 / 500 is exactly 2 and gives 0.65, while 999 / 500
    // is just under and keeps 0.8.
    for (const auto& [frame, scale] : {std::pair{Size{2400, 1080}, 0.8f}, {{500, 999}, 0.8f}, {{500, 1000}, 0.65f}}) {
        launch({.frame = frame});
        EXPECT_EQ(shared.Scale_XY, scale);
    }
}

}  // namespace
}  // namespace game
