// What of a picture is drawn, read from the baked pixels: since a picture's size is its touch box,
// these say how much of a box a finger can take without touching the drawing.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Sprite.h"

namespace game {

// The share of a picture that is drawn, as fractions of its size from the bottom left. A pixel
// counts from an alpha of 5, as the bake judges it when it trims.
engine::Rect drawnShare(std::string_view picture);
// On the screen: the sprite's box, and what of it is drawn. The sprites measured are not turned.
engine::Rect boxOf(const engine::Sprite& sprite);
engine::Rect drawingOf(const engine::Sprite& sprite);
// Whether the sprite draws the pixel at this point of the screen.
bool drawsAt(const engine::Sprite& sprite, engine::Vec2 point);
// How far `outer` reaches beyond `inner` on the left, bottom, right and top.
std::array<float, 4> beyond(const engine::Rect& outer, const engine::Rect& inner);

}  // namespace game
