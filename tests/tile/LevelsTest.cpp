/*
 * Checks the built-in level boards against figures written out by hand. The helpers give each
 * level number its expected group size, scale and tile count, and two expect functions judge a
 * board's place on the screen and how its tiles stack. Later tests compare boards with one
 * another, pin single tiles by number, look up numbers outside the table and read a small drawing.
 * Tile numbers start at 1 while the homes are indexed from 0, and the order of the homes matters,
 * because a later tile may rest on an earlier one.
 */
#include <gmock/gmock.h>

#include <set>
#include <vector>

#include "tile/layouts/Drawing.h"
#include "tile/layouts/Levels.h"

namespace game {
namespace {

// clang-format off
constexpr std::array<int, builtInLevels> tileCounts{
      9,  48,  45,  48,  57,  66,  60,  96,  69,  81,  54, 114,  93,  81,  90,  81, 102,  54, 135,  93,
     90,  96,  63,  66,  78,  57,  72,  84, 126, 114,  81, 102, 120,  90, 102,  87,  63,  72,  96, 126,
     99,  78,  66,  48,  66,  69, 120,  72, 138,  72,  96,  81,  78,  87,  78,  72, 126, 102,  66,  72,
     72,  87,  69, 135,  72, 114, 102,  75,  75,  90,  66,  72, 102, 114,  78, 102,  78,  78,  87, 138,
    117, 120, 156, 144, 111,  93,  81,  54,  84,  90,  99,  90, 108,  90, 108,  75,  87, 132, 114,  84,
     87, 108,  96,  63,  72,  81,  69,  90,  78,  78,  84,  90, 117,  81,  75,  42,  69,  81, 129, 135,
    144, 135,  90,  66,  78,  90, 108,  96, 117};
// clang-format on

int groupSizeOf(int number) {
    const std::set sixes{1,  3,  4,  6,  7,  8,  9,  10, 11, 13, 14, 15, 16, 17, 18, 20, 21, 23, 24,  26,  27,  31,
                         33, 37, 38, 39, 40, 42, 43, 44, 45, 46, 47, 50, 51, 52, 53, 54, 56, 58, 122, 124, 125, 127};
    // Level 35 is settled first, and a number in neither place falls through to 9. Level 2 is not
    // among the sixes, so its 48 tiles make five groups of 9 and a rest of 3.
    return number == 35 ? 12 : sixes.contains(number) ? 6 : 9;
}

float scaleOf(int number) {
    if (std::set{47, 49, 56, 68, 91, 114, 117}.contains(number)) return 0.8f;
    if (std::set{48, 52, 55, 62, 75, 102, 110, 118}.contains(number)) return 0.85f;
    const std::set full{18, 22, 23, 24, 26, 28, 34, 35, 37, 40,  45,  57,  60,  61,  63,  65,
                        67, 70, 71, 74, 76, 79, 86, 93, 94, 105, 107, 122, 123, 124, 126, 128};
    // Reached by numbers in neither set above. Levels up to 16 are full size without being listed,
    // and what is left over, such as 19, gets 0.9.
    return number <= 16 || full.contains(number) ? 1.0f : 0.9f;
}

std::span<const Spot> homesOf(int number) { return levelNumbered(number).layout.homes(); }

MATCHER_P2(IsBetween, low, high, "") { return arg >= low && arg <= high; }

// Turns board units into screen units, position plus scale times coordinate, and judges the
// outermost homes. The extremes and the midpoint have separate ranges, since a small board could
// lie within the limits and still sit too far to one side.
void expectFitsTheScreen(const Level& level) {
    const Framing& framing = level.framing;
    const auto shownX = [&](int x) {
        return static_cast<float>(framing.boardPosition.x) + framing.boardScale * static_cast<float>(x);
    };
    const auto shownY = [&](int y) {
        return static_cast<float>(framing.boardPosition.y) + framing.boardScale * static_cast<float>(y);
    };
    // The projection compares by x alone, so left and right are whole spots of which just x is of
    // use; the next line does the same for y. minmax needs at least one home.
    const auto [left, right] = std::ranges::minmax(level.layout.homes(), {}, &Spot::x);
    const auto [bottom, top] = std::ranges::minmax(level.layout.homes(), {}, &Spot::y);
    EXPECT_THAT((std::array{shownX(left.x), shownX(right.x)}), testing::Each(IsBetween(-250, 466)));
    EXPECT_THAT((std::array{shownY(bottom.y), shownY(top.y)}), testing::Each(IsBetween(-193, 292)));
    EXPECT_THAT((shownX(left.x) + shownX(right.x)) / 2, IsBetween(15, 160));
    EXPECT_THAT((shownY(bottom.y) + shownY(top.y)) / 2, IsBetween(32, 92));
    // The slot goes through the same scaling as the tiles, so a change of boardScale or
    // boardPosition moves the slots too and can push them off the panel.
    EXPECT_THAT(shownX(framing.slot(3).x), IsBetween(-355, -340)) << "the slots miss the panel";
    EXPECT_THAT(shownY(framing.slot(3).y), IsBetween(47, 57)) << "the slots miss the panel";
}

// Compares each tile with the ones before it in the list, so a pair is counted once.
void expectStacksByHalfTiles(std::span<const Spot> homes) {
    constexpr int half = tilePitch / 2;
    int overlaps = 0;
    int diagonal = 0;
    for (std::size_t upper = 0; upper < homes.size(); ++upper) {
        for (const Spot lower : homes.first(upper)) {
            const int across = std::abs(homes[upper].x - lower.x);
            const int up = std::abs(homes[upper].y - lower.y);
            // Distances between tiles are tested, not positions, so a board may start at any
            // offset. With a half of 35, tiles at {110, 5} and {285, 40} pass, being 175 and 35
            // apart. A failure leaves this function, and the caller goes on to the next level.
            ASSERT_TRUE(across % half == 0 && up % half == 0) << "tile " << upper + 1 << " is off the lattice";
            // Two tiles overlap when they are less than a full pitch apart both ways; tiles side
            // by side are exactly one pitch apart and do not count.
            overlaps += across < tilePitch && up < tilePitch;
            diagonal += across == half && up == half;
        }
    }
    // The comparison is strict, so a flat board with no overlaps fails as well, 0 not being
    // greater than 0.
    EXPECT_GT(2 * diagonal, overlaps) << "most tiles should rest on the corners of others";
}

TEST(Levels, EachHasItsSizeAndFitsTheScreen) {
    for (int number = 1; number <= builtInLevels; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        const Level& level = levelNumbered(number);
        EXPECT_EQ(std::ssize(level.layout.homes()), tileCounts.at(number - 1));
        EXPECT_EQ(level.kindGroupSize, groupSizeOf(number));
        EXPECT_EQ(level.framing.boardScale, scaleOf(number));
        expectFitsTheScreen(level);
        expectStacksByHalfTiles(level.layout.homes());
    }
}

TEST(Levels, ReturningFiguresComeBackAsTheyWereAndNoOtherRepeats) {
    const struct {
        int level;
        // May be a higher number than level, as with 84 and 103, so it says nothing about which is
        // played first.
        int beginsWith;
        Spot movedBy = {};
    } returns[] = {
        {74, 12},
        {58, 17},
        {108, 21},
        {124, 24},
        {67, 35},
        {76, 35},
        {125, 53},
        {107, 63},
        {120, 64},
        {126, 70},
        {129, 81},
        {112, 92},
        {72, 27, {0, 5}},
        {73, 32, {0, 5}},
        {57, 40, {5, 0}},
        {59, 43, {30, 0}},
        {40, 12},
        {121, 72},
        {122, 45},
        {128, 79},
        {84, 103},
        {52, 110},
        {83, 111},
        {62, 118},
        {19, 70, {0, -100}},
        {127, 38, {-184, 10}},
    };
    std::set<int> returning;
    for (const auto& [level, beginsWith, movedBy] : returns) {
        const Layout start = levelNumbered(beginsWith).layout.movedBy(movedBy);
        // The returning level may have more tiles than the one it begins with: level 40 has 126,
        // of which the first 114 are level 12. It must not have fewer, because first() requires a
        // count within the span.
        EXPECT_TRUE(std::ranges::equal(homesOf(level).first(start.homes().size()), start.homes())) << "level " << level;
        returning.insert(level);
    }

    // A figure is a set of places, so two boards that differ just in the order of their tiles
    // count as the same.
    std::set<std::set<std::pair<int, int>>> figures;
    for (int number = 1; number <= builtInLevels; ++number) {
        if (returning.contains(number)) continue;
        // Centring takes out the offset, so a figure moved elsewhere on the board is still
        // recognised as a repeat.
        const Layout centred = levelNumbered(number).layout.centredOn({});
        std::set<std::pair<int, int>> figure;
        for (const Spot home : centred.homes()) figure.emplace(home.x, home.y);
        EXPECT_TRUE(figures.insert(figure).second) << "level " << number << " repeats another";
    }
}

// Samples include the last tile of levels 1, 75 and 83, so a tile added or dropped earlier in the
// list shows up as a shift.
TEST(Levels, PlottedFiguresKeepTheirOrder) {
    const struct {
        int level;
        int tile;
        Spot home;
    } samples[] = {
        {1, 4, {110, 5}},     {1, 9, {285, 40}},    {2, 6, {-95, 105}},   {2, 45, {220, 70}},
        {75, 3, {384, 580}},  {75, 13, {349, 755}}, {75, 42, {279, 335}}, {75, 78, {174, 230}},
        {83, 34, {315, 445}}, {83, 83, {385, 375}}, {83, 85, {140, 620}}, {83, 156, {455, 305}},
    };
    for (const auto& [level, tile, home] : samples) EXPECT_EQ(homesOf(level)[tile - 1], home) << level << '/' << tile;
}

TEST(Levels, NumbersOutsideTheTableStillHaveABoard) {
    // Past 129 the boards go round from 6 to 129, a cycle of 124: 130 - 124 is 6, 253 - 124 is 129
    // and 254 - 248 is 6. Numbers below 1 give the first board.
    for (const auto& [number, board] : {std::pair{130, 6}, {253, 129}, {254, 6}, {0, 1}, {-7, 1}}) {
        // Addresses are compared, so the lookup has to return the same stored level and not an
        // equal copy.
        EXPECT_EQ(&levelNumbered(number), &levelNumbered(board)) << number;
    }
}

TEST(Levels, ADrawingIsReadLayerByLayer) {
    // Bars part the layers from left to right, and a blank line starts a further row of layers.
    // The round pair stands half a tile lower than its line, which puts it at {0, 0} between the
    // rows at 35 and -35. The third layer's first line is empty, so its tile lands in the lower
    // row. Being constexpr, the drawing is read at compile time.
    constexpr Layout layout = drawn(R"(
    [][] |  ()  |
    []   |      |

         |
      [] |
)")
                                  .centredOn({});
    EXPECT_THAT(layout.homes(),
                testing::ElementsAre(Spot{-35, 35}, Spot{35, 35}, Spot{-35, -35}, Spot{0, 0}, Spot{35, -35}));
}

}  // namespace
}  // namespace game
