// Whole levels, played well and played wildly. Both come in batches, to be run side by side.
#include <random>

#include "app/HostBridge.h"
#include "tile/TilePlayer.h"

namespace game {
namespace {

constexpr int levelsPerBatch = 10;
constexpr int seedsPerBatch = 15;

class TileCampaign : public TilePlayer, public testing::WithParamInterface<int> {};

// Plays on from one level to the next without relaunching, so a batch also covers the passage
// between levels.
TEST_P(TileCampaign, EachLevelCanBeWonAndLeadsToTheNext) {
    play(GetParam());
    for (int level = GetParam(); level < GetParam() + levelsPerBatch; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(tiles().size(), levelNumbered(level).layout.homes().size());
        shot(numbered("level-%d", level));
        // A fatal failure inside clearBoard ends just that function; the macro makes it end this
        // test too.
        ASSERT_NO_FATAL_FAILURE(clearBoard());
        waitForPopup("Tile_Level_Completed");
        ASSERT_EQ(saved(keys::tileLevel), level + 1);
        // Every fifth level gives a gift, and its popup has a claim button in place of the next
        // button.
        choose(level % 5 == 0 ? claimButton : nextButton);
        waitForNewBoard();
    }
}

// Batches start at 1, 11 and so on to 121. The last one runs to level 130, one past the table,
// where the boards begin to repeat.
INSTANTIATE_TEST_SUITE_P(From, TileCampaign, testing::Range(1, builtInLevels + 2, levelsPerBatch),
                         testing::PrintToStringParamName());

class TileFrenzy : public TilePlayer, public testing::WithParamInterface<int> {
protected:
    // Taps faster than tiles fly, mostly on tiles and now and then on a booster.
    void tapWildly(std::mt19937& chance) {
        const std::vector<int> choices = freeTiles();
        // The empty check comes first and guards the remainder by choices.size() below, which
        // would otherwise divide by zero.
        if (choices.empty() || chance() % 8 == 0) {
            tap(std::array{hintButton, undoButton, shuffleButton}.at(chance() % 3));
        } else {
            tap(tile(choices[chance() % choices.size()]));
        }
        step(1 + static_cast<int>(chance() % 12));
    }

    void playWildly(std::uint32_t seed) {
        // The seed also picks the level: seed 4 plays level 1 and seed 5 plays level 2.
        const int level = std::array{1, 2, 3, 5}.at(seed % 4);
        launch({.seed = seed});
        // A turn taps once and the turns are capped at 1000, so the stock outlasts the game.
        save(keys::undos, 1000);
        save(keys::shuffles, 1000);
        play(level);

        std::mt19937 chance(seed);
        for (int turn = 0; !isOpen("Tile_Level_Completed"); ++turn, waitForInput()) {
            ASSERT_LT(turn, 1000) << "the level never ends";
            ASSERT_LE(screens().size(), 2U);
            // A loss is no end here: the video continues the level, so the loop can finish only
            // with a win.
            if (isOpen("Tile_Level_Failed")) {
                expectEveryTileAccountedFor();
                watchVideo();
            } else {
                tapWildly(chance);
            }
        }
        // Leaves time for a second popup or a late offer to appear before the screens are counted.
        wait(3);
        EXPECT_THAT(screens(), testing::ElementsAre("Tile_PlayArea", "Tile_Level_Completed"));
        EXPECT_FALSE(sees("CPA_PA_Box.png"));
        EXPECT_EQ(saved(keys::tileLevel), level + 1);
    }
};

TEST_P(TileFrenzy, NoTileIsLostAndEachResultComesOnce) {
    for (int seed = GetParam(); seed < GetParam() + seedsPerBatch; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        playWildly(seed);
    }
}

// Eight batches of 15 cover seeds 1 to 120, which gives each of the four levels 30 games.
INSTANTIATE_TEST_SUITE_P(FromSeed, TileFrenzy, testing::Range(1, 121, seedsPerBatch),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
