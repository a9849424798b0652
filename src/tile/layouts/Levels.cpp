/*
 * Holds the table of built-in levels and turns any level number into one of its rows. A row pairs
 * a layout with the size of its kind groups and a framing that scales and places the board. The
 * rows are split over three arrays that are read as one run, and numbers past the end go round
 * again from level 6. Everything is constant, so the references handed out stay valid for the
 * whole program.
 */
#include "tile/layouts/Levels.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "tile/layouts/figures/Animals.h"
#include "tile/layouts/figures/Nature.h"
#include "tile/layouts/figures/Patterns.h"
#include "tile/layouts/figures/Plotted.h"
#include "tile/layouts/figures/Things.h"

namespace game {
namespace {

using namespace figures;

// Each of these puts `usualCentre` in the middle of the space beside the panel.
constexpr Framing full{1.0f, {-293, -473}, 722, -110};
// The offset makes up for the scale, so that the usual centre of 400, 515 lands on the same spot.
// At full size 400 - 293 = 107 and 515 - 473 = 42; here 0.9 * 400 - 253 = 107 and 0.9 * 515 - 422
// = 41.5.
constexpr Framing small{0.9f, {-253, -422}, 723, -159};
// Here 0.85 * 400 - 233 = 107 and 0.85 * 515 - 396 = 41.75. The last two numbers differ as well,
// so a new scale needs a whole new framing and not just another first value.
constexpr Framing smaller{0.85f, {-233, -396}, 723, -188};
// The same sum holds: 0.8 * 400 - 213 = 107 and 0.8 * 515 - 370 = 42.
constexpr Framing smallest{0.8f, {-213, -370}, 724, -221};

// clang-format off
constexpr std::array<Level, 50> DataFile_L1{{
    /*   1 */ {tutorial, 6, {1.0f, {-99, 18}, 228, -303}},
    /*   2 */ {cushion, 9, {1.0f, {-17, -33}, 280, -384}},
    /*   3 */ {littleHeart.centredOn({80, 105}), 6, {1.0f, {33, -51}, 302, -434}},
    /*   4 */ {plus.centredOn({45, 100}), 6, {1.0f, {76, -20}, 271, -478}},
    /*   5 */ {hut.centredOn({115, 85}), 9, {1.0f, {-10, -33}, 283, -391}},
    /*   6 */ {bowTie, 6, full},
    /*   7 */ {rainbow, 6, full},
    /*   8 */ {letterU, 6, full},
    /*   9 */ {duck, 6, full},
    /*  10 */ {twinDiamonds, 6, full},
    /*  11 */ {checkers, 6, full},
    /*  12 */ {mountains.first(114), 9, full},
    /*  13 */ {bed, 6, full},
    /*  14 */ {crown, 6, full},
    /*  15 */ {letterX, 6, full},
    /*  16 */ {boot, 6, full},
    /*  17 */ {oak, 6, small},
    /*  18 */ {ring, 6, full},
    /*  19 */ {castle.centredOn({600, 695}), 9, {0.9f, {-443, -589}, 906, 46}},
    /*  20 */ {hourglass, 6, small},
    /*  21 */ {mouse, 6, small},
    /*  22 */ {letterH, 9, full},
    /*  23 */ {bear, 6, full},
    /*  24 */ {stairs, 6, full},
    /*  25 */ {rabbit, 9, small},
    /*  26 */ {arrowRight, 6, full},
    /*  27 */ {frame.first(72).movedBy({0, -5}), 6, small},
    /*  28 */ {turtle, 9, full},
    /*  29 */ {sun, 9, small},
    /*  30 */ {target, 9, small},
    /*  31 */ {giraffe, 6, small},
    /*  32 */ {flag, 9, small},
    /*  33 */ {shield, 6, small},
    /*  34 */ {teapot, 9, full},
    /*  35 */ {cake.centredOn({482, 470}), 12, {1.0f, {-370, -427}, 674, -32}},
    /*  36 */ {apple, 9, small},
    /*  37 */ {tent, 6, full},
    /*  38 */ {robot.centredOn({514, 510}).first(72), 6, {0.9f, {-351, -417}, 717, -50}},
    /*  39 */ {balloon, 6, small},
    /*  40 */ {mountains, 6, full},
    /*  41 */ {fox, 9, small},
    /*  42 */ {rocket, 6, small},
    /*  43 */ {pawPrint, 6, small},
    /*  44 */ {diamond, 6, small},
    /*  45 */ {letterT.first(66), 6, full},
    /*  46 */ {snowman, 6, small},
    /*  47 */ {teddy.centredOn({371, 503}), 6, {0.8f, {-185, -360}, 713, -271}},
    /*  48 */ {bell, 9, smaller},
    /*  49 */ {smiley, 9, smallest},
    /*  50 */ {magnet, 6, small},
}};

// A row that centres its layout elsewhere brings its own framing to match. Level 67 has 482 - 370
// = 112 and 470 - 427 = 43, close to the spot the shared framings aim at. In level 70 the castle
// is centred before it is cut to 90 tiles, so its place is worked out from the whole figure;
// swapping the two calls could shift it.
constexpr std::array<Level, 50> DataFile_L2{{
    /*  51 */ {steamboat, 6, small},
    /*  52 */ {cactus, 6, smaller},
    /*  53 */ {train, 6, small},
    /*  54 */ {cat, 6, small},
    /*  55 */ {octopus, 9, smaller},
    /*  56 */ {lighthouse, 6, smallest},
    /*  57 */ {mountains.movedBy({5, 0}), 9, full},
    /*  58 */ {oak, 6, small},
    /*  59 */ {pawPrint.movedBy({30, 0}), 9, small},
    /*  60 */ {dumbbell, 9, full},
    /*  61 */ {butterfly, 9, full},
    /*  62 */ {snail, 9, smaller},
    /*  63 */ {cherries, 9, full},
    /*  64 */ {elephant, 9, small},
    /*  65 */ {sweet, 9, full},
    /*  66 */ {trophy, 9, small},
    /*  67 */ {cake.centredOn({482, 470}), 9, {1.0f, {-370, -427}, 674, -32}},
    /*  68 */ {umbrella, 9, smallest},
    /*  69 */ {heart, 9, small},
    /*  70 */ {castle.centredOn({600, 795}).first(90), 9, {1.0f, {-488, -622}, 872, 85}},
    /*  71 */ {pyramid, 9, full},
    /*  72 */ {frame.first(72), 9, small},
    /*  73 */ {flag.movedBy({0, 5}), 9, small},
    /*  74 */ {mountains.first(114), 9, full},
    /*  75 */ {chevron, 9, {0.85f, {-208, -388}, 713, -229}},
    /*  76 */ {cake.centredOn({482, 470}), 9, {1.0f, {-370, -427}, 674, -32}},
    /*  77 */ {spider, 9, small},
    /*  78 */ {car, 9, small},
    /*  79 */ {bat.first(87), 9, full},
    /*  80 */ {cross, 9, small},
    /*  81 */ {spiral, 9, small},
    /*  82 */ {temple, 9, small},
    /*  83 */ {wings, 9, {0.9f, {-217, -403}, 699, -204}},
    /*  84 */ {crosses, 9, {0.9f, {-250, -409}, 706, -167}},
    /*  85 */ {swan, 9, small},
    /*  86 */ {fish, 9, full},
    /*  87 */ {star, 9, small},
    /*  88 */ {moon, 9, small},
    /*  89 */ {ghost, 9, small},
    /*  90 */ {dinosaur, 9, small},
    /*  91 */ {clover, 9, smallest},
    /*  92 */ {bone, 9, small},
    /*  93 */ {camera, 9, full},
    /*  94 */ {bridge, 9, full},
    /*  95 */ {toadstool, 9, small},
    /*  96 */ {gem, 9, small},
    /*  97 */ {fir, 9, small},
    /*  98 */ {teacup, 9, small},
    /*  99 */ {cloud, 9, small},
    /* 100 */ {owl, 9, small},
}};

// Cutting with first keeps the lowest tiles and drops those drawn last. The counts used here, 96,
// 78, 84, 81 and 90, are all multiples of three but not all of the group size: 96 is ten groups of
// 9 and 6 over.
constexpr std::array<Level, 29> DataFile_L3{{
    /* 101 */ {padlock, 9, small},
    /* 102 */ {house, 9, smaller},
    /* 103 */ {crosses.first(96), 9, small},
    /* 104 */ {aeroplane, 9, small},
    /* 105 */ {crab, 9, full},
    /* 106 */ {sailboat, 9, small},
    /* 107 */ {cherries, 9, full},
    /* 108 */ {mouse, 9, small},
    /* 109 */ {spade, 9, small},
    /* 110 */ {cactus.first(78), 9, smaller},
    /* 111 */ {wings.first(84), 9, small},
    /* 112 */ {bone, 9, small},
    /* 113 */ {letterE, 9, small},
    /* 114 */ {tower, 9, smallest},
    /* 115 */ {lamp, 9, small},
    /* 116 */ {key, 9, small},
    /* 117 */ {anchor, 9, smallest},
    /* 118 */ {snail.first(81), 9, smaller},
    /* 119 */ {whale, 9, small},
    /* 120 */ {elephant, 9, small},
    /* 121 */ {frame, 9, small},
    /* 122 */ {letterT, 6, full},
    /* 123 */ {window, 9, full},
    /* 124 */ {stairs, 6, full},
    /* 125 */ {train, 6, small},
    /* 126 */ {castle.centredOn({600, 795}).first(90), 9, {1.0f, {-488, -622}, 872, 85}},
    /* 127 */ {robot.centredOn({330, 520}), 6, {0.9f, {-185, -426}, 727, -234}},
    /* 128 */ {bat, 9, full},
    /* 129 */ {spiral, 9, small},
}};
// clang-format on

static_assert(DataFile_L1.size() + DataFile_L2.size() + DataFile_L3.size() == builtInLevels);

// Levels 1 to 5 are left out of the repeats.
constexpr int firstRepeated = 6;

}  // namespace

const Level& levelNumbered(int number) {
    if (number > builtInLevels) {
        // The cycle is 129 - 6 + 1 = 124 levels long. Level 130 gives 6 + 124 % 124 = 6, level 253
        // gives 6 + 247 % 124 = 129, and level 254 is back at 6.
        number = firstRepeated + (number - firstRepeated) % (builtInLevels - firstRepeated + 1);
    }
    // Raised to at least 1 before the cast, since a negative value would turn into a huge unsigned
    // index. Level 0 and below therefore give level 1.
    auto index = static_cast<std::size_t>(std::max(number, 1) - 1);
    if (index < DataFile_L1.size()) return DataFile_L1.at(index);
    // From here the index counts from the start of the second array: level 51 has index 50, which
    // becomes 0.
    index -= DataFile_L1.size();
    if (index < DataFile_L2.size()) return DataFile_L2.at(index);
    // Level 129 arrives as 128 - 50 = 78 and ends as 28, the last of the 29 rows. The wrap above
    // keeps larger numbers from getting here, and the static_assert ties the arrays' sizes to
    // builtInLevels.
    return DataFile_L3.at(index - DataFile_L2.size());
}

}  // namespace game
