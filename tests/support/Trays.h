// A task popup's tray as the player sees it. The game draws the popup's pictures over the tray, so
// the large ones must leave it open, and what lies on it must lie within its drawn edge.
#pragma once

#include "engine/scene/Sprite.h"

namespace game {

inline constexpr float mostOverTray = 4;  // In screen units.

// For whatever the popup draws after the tray: no picture wider than half the tray draws on its top
// edge, and everything with its middle on the tray, but the hint's hand, reaches at most
// `mostOverTray` beyond the tray's drawing.
void expectTheTrayInSightAndHoldingWhatLiesOnIt(const engine::Sprite& tray);

}  // namespace game
