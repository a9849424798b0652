// The built-in levels of the tile mode.
#pragma once

#include "tile/layouts/Layout.h"

namespace game {

// How a board is fitted on the screen. The panel's slots are in the board's coordinates too, so
// the last two numbers are chosen with the first two to put the slots on the panel's picture.
struct Framing {
    float boardScale;
    Spot boardPosition;
    int panelTop;
    int panelOffset;

    // Slots are counted from 0 at the top.
    constexpr Spot slot(int index) const { return {panelOffset + 60, panelTop - 65 * index}; }
};

struct Level {
    Layout layout;
    int kindGroupSize;  // How many tiles are dealt of each kind.
    Framing framing;
};

inline constexpr int builtInLevels = 129;

// The board of any level number: past the last, all but the five opening boards come round again.
const Level& levelNumbered(int number);

}  // namespace game
