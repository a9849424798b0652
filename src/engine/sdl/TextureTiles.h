// How a picture that is larger than the graphics card can hold is cut into textures that it can,
// and how a shape drawn with the whole picture is cut along the same lines.
//
// Each tile keeps a pixel of its neighbours beyond its own part, so that linear filtering at a
// seam reads the same pixels on both sides as it would in one texture. Shapes are cut in the
// picture's own space, so that rotated and scaled sprites meet along the seam without a gap.
#pragma once

#include <span>
#include <vector>

#include "engine/sdl/Sdl.h"

namespace engine::sdl {

struct TextureTile {
    SDL_Rect part;    // The pixels of the picture that this tile draws.
    SDL_Rect stored;  // Those that its texture holds: the part, and one more on each inner side.
};

// One tile if the picture fits within `limit` pixels a side; otherwise a grid of tiles that do.
std::vector<TextureTile> tilesFor(SDL_Point picture, int limit);

// Appends, as triangles, the share of `triangle` that falls on the tile's part, with texture
// coordinates in the tile's own texture. The triangle's coordinates are fractions of the picture.
void clipToTile(std::span<const SDL_Vertex, 3> triangle, SDL_Point picture, const TextureTile& tile,
                std::vector<SDL_Vertex>& triangles);

}  // namespace engine::sdl
