// The rules that need no screen: scoring, the clock's text and the drawing of targets.
#include <set>

#include "hidden_object/StageRules.h"
#include "hidden_object/Targets.h"
#include "support/Player.h"

namespace game {
namespace {

// Checks returned values against tables, without opening a scene. Scoring takes the old progress,
// the stage and the seconds and gives the new progress, while the clock turns seconds into text.
// The last test plays Targets to its end many times over, because a single draw cannot show which
// objects are reachable.
TEST(StageRules, AStageAddsLessTheLongerItTook) {
    // For each stage, the seconds on both sides of every step, with what they gain.
    const std::map<int, std::map<int, int>> gains{
        {2, {{25, 20}, {26, 18}, {30, 18}, {31, 15}, {35, 15}, {36, 12}, {40, 12}, {41, 10}, {65, 10}}},
        {3, {{35, 20}, {36, 18}, {40, 18}, {41, 17}, {50, 17}, {51, 16}, {55, 16}, {56, 15}, {59, 15}, {60, 10}}},
        {4, {{40, 20}, {41, 18}, {45, 18}, {46, 17}, {50, 17}, {51, 16}, {55, 16}, {56, 15}, {59, 15}, {60, 10}}},
        {5, {{50, 20}, {51, 18}, {59, 18}, {60, 15}, {80, 15}, {81, 12}, {90, 12}, {91, 10}, {119, 10}, {135, 15}}},
        {9, {{10, 20}, {85, 12}}},
        {0, {{10, 0}}},
    };
    for (const auto& [stage, row] : gains) {
        for (const auto& [seconds, gain] : row) {
            // Starting from 40 keeps every sum well under 100, where adding stops: stage 2 in 26
            // seconds gives 40 + 18 = 58.
            EXPECT_EQ(progressAfterStage(40, stage, seconds), 40 + gain)
                << "stage " << stage << ", " << seconds << " s";
        }
    }
}

TEST(StageRules, TheFirstStageSetsProgressAndNoneAddsPastAFullLevel) {
    EXPECT_EQ(progressAfterStage(0, 1, 500), 20);
    EXPECT_EQ(progressAfterStage(60, 1, 5), 20);
    // Exactly 100 still takes the whole gain of 20. From 101 on nothing changes, not even by the
    // first stage, which otherwise sets 20 whatever was there.
    EXPECT_EQ(progressAfterStage(100, 3, 30), 120);
    EXPECT_EQ(progressAfterStage(101, 3, 30), 101);
    EXPECT_EQ(progressAfterStage(101, 1, 30), 101);
}

TEST(StageRules, TheClockNeverShowsThreeDigitsOfMinutesBeforeItMust) {
    // Seconds below ten also pad one-digit minutes: 549 is 9 minutes and 9 seconds, so "09:09",
    // but 70 gives "1:10".
    const std::map<int, std::string> texts{{0, "00:0"},  {9, "00:09"},   {10, "0:10"},   {59, "0:59"},  {60, "01:00"},
                                           {70, "1:10"}, {549, "09:09"}, {605, "10:05"}, {610, "10:10"}};
    for (const auto& [seconds, text] : texts) EXPECT_EQ(clockText(seconds), text);
}

using TargetDraw = Player;

TEST_F(TargetDraw, ReachesEveryObjectButTheNeverChosenAndNoneTwice) {
    const std::map<int, std::set<int>> leftOut{{1, {}}, {2, {}}, {3, {38}}, {4, {37, 46}}, {5, {12, 23, 43, 48}}};
    for (const auto& [level, expected] : leftOut) {
        const LevelSheet& sheet = levelSheet(level);
        // Kept across all 500 draws of a level, so what remains at the end was never picked.
        std::set<int> neverDrawn;
        for (int object = 1; object <= sheet.objectCount(); ++object) neverDrawn.insert(object);
        for (int draw = 0; draw < 500; ++draw) {
            std::set<int> drawn;
            for (Targets targets(sheet, 14); !targets.areAllFound();) {
                const int object = *targets.highestNamed();
                drawn.insert(object);
                neverDrawn.erase(object);
                targets.replace(*targets.slotOf(object));
            }
            // A set drops duplicates, so an object named twice would leave fewer than 14.
            ASSERT_EQ(drawn.size(), 14u) << "level " << level;
        }
        EXPECT_EQ(neverDrawn, expected) << "level " << level;
    }
}

}  // namespace
}  // namespace game
