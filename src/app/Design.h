// The vocabulary that all of the game's screens are written in: the engine's names, the design
// space of 1024 x 768, the two scales that sprites come in, and the one font.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/SharedState.h"
#include "engine/Colour.h"
#include "engine/Geometry.h"
#include "engine/platform/Typesetter.h"

namespace game {

inline constexpr engine::Size designSize{1024, 768};
inline constexpr engine::Vec2 windowCentre = designSize.centre();

inline constexpr engine::Vec2 plainScale{1, 1};
// Narrowed, to make up for the design space being stretched over a wide screen.
inline engine::Vec2 interfaceScale() { return {shared.Scale_XY, 1}; }
// A fifth larger: the main menu's buttons, the tile board and a task popup's board are drawn in it.
inline engine::Vec2 contentScale() { return interfaceScale() * 1.2f; }

// The darkest wood of the frames (the palette's walnut-deep). It fills the strip that some screens
// keep free along their foot, dimmed or not.
inline constexpr engine::Colour frameColour{0x45, 0x27, 0x1b};

inline engine::TextStyle gameFont(float size) { return {"Dimbo Regular.ttf", size}; }

// numbered("Leaf_%d.png", 3) is "Leaf_3.png". A pattern without %d comes back as it is.
std::string numbered(std::string_view pattern, int number);
// The pattern filled with 1, 2, ... count.
std::vector<std::string> series(std::string_view pattern, int count);

}  // namespace game
