/*
 * Plays short scripts of moves on a panel of seven slots and compares the slots afterwards,
 * written as a string with a dot for a gap. Taking a match and closing up are separate moves, so
 * the scripts can also insert or take tiles while a gap is still there. Other tests ask when the
 * panel is stuck and which tile numbers its methods return.
 */
#include <gmock/gmock.h>

#include <string>

#include "tile/Panel.h"

namespace game {
namespace {

// A letter is a tile of that kind arriving, ! takes a match, ^ closes up and < takes the last tile.
std::string after(std::string_view moves) {
    Panel panel;
    // Tiles are numbered from 1 as they arrive, and a refused tile uses up its number too.
    for (int tile = 0; const char move : moves) {
        switch (move) {
            case '!': panel.takeMatch(); break;
            case '^': panel.closeUp(); break;
            case '<': panel.takeLast(); break;
            default: panel.insert({move, ++tile});
        }
    }
    std::string kinds;
    for (const Panel::Slot slot : panel.slots()) kinds += slot.isEmpty() ? '.' : static_cast<char>(slot.kind);
    return kinds;
}

TEST(Panel, FollowsItsRules) {
    const struct {
        const char* moves;
        const char* slots;
        const char* why;
    } cases[] = {
        {"ABBC", "ABBC...", "a new kind goes last"},
        {"ABBA", "AABB...", "a known kind joins its own and pushes the rest down"},
        {"ABCDEFF", "ABCDEFF", "the last slot can be filled"},
        {"ABCDEFGA", "ABCDEFG", "a full panel refuses a kind that it holds"},
        {"ABCDEFGH", "ABCDEFG", "and one that it does not"},
        {"AABB!", "AABB...", "two alike are no match"},
        {"ABBBC!", "A...C..", "a match leaves a gap"},
        {"ABBBC!^", "AC.....", "which closes from the top"},
        {"ABCDEEE!", "ABCD...", "a match in the last three slots"},
        {"AAAA!^", "A......", "four alike lose three"},
        {"AAABBB!", "...BBB.", "one match at a time"},
        {"AAABBB!^!", ".......", "and then the next"},
        {"AAAB!C", "C..B...", "a new kind takes the gap"},
        {"AAABCDE!B", "BBCDE..", "the last tile is not pushed out while there is a gap"},
        {"AAABCDE!E", "BCDEE..", "nor parted from its kind"},
        {"ABA<", "AA.....", "the lowest tile is taken back, not the latest"},
        {"<!^", ".......", "an empty panel gives nothing"},
    };
    // after() returns a std::string, so the comparison is by content and not by pointer.
    for (const auto& [moves, slots, why] : cases) EXPECT_EQ(after(moves), slots) << moves << ": " << why;
}

TEST(Panel, IsStuckOnlyWhenFullWithNoThreeAlike) {
    // A full panel holding EEE is not stuck, since taking that match will make room. AABBCCD is
    // stuck, as its pairs free nothing.
    const std::pair<const char*, bool> cases[] = {
        {"ABCDEFG", true}, {"AABBCCD", true}, {"ABCDEF", false}, {"AABCDEA", false}, {"ABCDEEE", false},
    };
    for (const auto& [arrivals, stuck] : cases) {
        Panel panel;
        for (int tile = 0; const char kind : std::string_view(arrivals)) panel.insert({kind, ++tile});
        EXPECT_EQ(panel.isStuck(), stuck) << arrivals;
    }
}

TEST(Panel, TellsWhichTilesWentWhere) {
    Panel panel;
    EXPECT_EQ(panel.insert({1, 10}), 0);
    EXPECT_EQ(panel.insert({2, 20}), 1);
    // Tile 11 joins tile 10 of its kind in slot 1 and pushes tile 20 down to slot 2; tile 12 then
    // pushes it on to slot 3.
    EXPECT_EQ(panel.insert({1, 11}), 1);
    EXPECT_EQ(panel.insert({1, 12}), 2);
    EXPECT_THAT(panel.takeMatch(), testing::Optional(testing::ElementsAre(10, 11, 12)));
    // The match has left slots 0 to 2 empty and nothing has closed up, yet tile 20 is still found
    // behind the gap.
    EXPECT_EQ(panel.takeLast(), 20);
    EXPECT_EQ(panel.takeLast(), std::nullopt);
}

}  // namespace
}  // namespace game
