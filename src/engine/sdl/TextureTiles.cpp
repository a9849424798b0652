#include "engine/sdl/TextureTiles.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <tuple>

namespace engine::sdl {
namespace {

// A tile holds a pixel of each neighbour.
constexpr int border = 1;

int tilesAlong(int length, int limit) {
    if (length <= limit) return 1;
    int count = 2;
    while ((length + count - 1) / count + 2 * border > limit) ++count;
    return count;
}

// The start of each tile along one side, and the end of the last.
std::vector<int> cutsAlong(int length, int limit) {
    const int count = tilesAlong(length, limit);
    std::vector<int> cuts;
    for (int i = 0; i <= count; ++i) cuts.push_back(static_cast<int>(std::int64_t{length} * i / count));
    return cuts;
}

// A corner of a shape, with the texture's place in the picture's pixels.
struct Corner {
    std::array<float, 2> texel;
    SDL_FPoint position;
    std::array<float, 4> colour;
    unsigned sides = 0;                            // The triangle's sides that it lies on, one bit each.
    std::array<float, 2> cut{nanf(""), nanf("")};  // The cuts across each axis that it lies on.

    SDL_Vertex in(const SDL_Rect& stored) const {
        const auto channel = [this](std::size_t i) { return static_cast<Uint8>(std::lround(colour[i])); };
        return {position,
                {channel(0), channel(1), channel(2), channel(3)},
                {(texel[0] - static_cast<float>(stored.x)) / static_cast<float>(stored.w),
                 (texel[1] - static_cast<float>(stored.y)) / static_cast<float>(stored.h)}};
    }
};

Corner mix(const Corner& from, const Corner& to, float t) {
    const auto between = [t](float p, float q) { return p + (q - p) * t; };
    Corner corner{{between(from.texel[0], to.texel[0]), between(from.texel[1], to.texel[1])},
                  {between(from.position.x, to.position.x), between(from.position.y, to.position.y)},
                  {}};
    for (std::size_t i = 0; i < 4; ++i) corner.colour[i] = between(from.colour[i], to.colour[i]);
    return corner;
}

// Cuts a triangle along lines of the picture. Two shapes that meet at a cut, in neighbouring tiles
// or in neighbouring triangles, must get bit for bit the same points there, or the rasteriser
// leaves gaps and overlaps between them. So each new point is worked out from the triangle itself,
// never from a piece of it that an earlier cut has made: a point on one of its sides from that
// side's two ends, taken in one order whichever way round the side runs, and a point where two
// cuts cross from the triangle's mapping of the picture onto the screen.
class Cutter {
public:
    Cutter(std::span<const SDL_Vertex, 3> triangle, SDL_Point picture) {
        for (std::size_t i = 0; i < 3; ++i) {
            const SDL_Vertex& vertex = triangle[i];
            const SDL_Color c = vertex.color;
            corners_[i] = {
                {vertex.tex_coord.x * static_cast<float>(picture.x),
                 vertex.tex_coord.y * static_cast<float>(picture.y)},
                vertex.position,
                {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b), static_cast<float>(c.a)},
                1U << i | 1U << ((i + 2) % 3)};
        }
        const auto along = [this](std::size_t i, std::size_t axis) {
            return corners_[i].texel[axis] - corners_[0].texel[axis];
        };
        area_ = along(1, 0) * along(2, 1) - along(2, 0) * along(1, 1);
    }

    const std::array<Corner, 3>& corners() const { return corners_; }

    // Keeps the part of `shape` on the side of texel[axis] = at that `sign` points away from.
    void clip(std::vector<Corner>& shape, std::vector<Corner>& spare, std::size_t axis, float at, float sign) const {
        spare.clear();
        const auto inside = [&](const Corner& c) { return (c.texel[axis] - at) * sign <= 0; };
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const Corner& a = shape[i];
            const Corner& b = shape[(i + 1) % shape.size()];
            if (inside(a)) spare.push_back(a);
            if (inside(a) != inside(b) && a.texel[axis] != at && b.texel[axis] != at) {
                spare.push_back(crossing(a, b, axis, at));
            }
        }
        std::swap(shape, spare);
    }

private:
    Corner crossing(const Corner& a, const Corner& b, std::size_t axis, float at) const {
        Corner corner;
        if (const unsigned side = a.sides & b.sides; side != 0 || area_ == 0) {
            const std::size_t first = side != 0 ? static_cast<std::size_t>(std::countr_zero(side)) : 0;
            const Corner& p = side != 0 ? corners_[first] : a;
            const Corner& q = side != 0 ? corners_[(first + 1) % 3] : b;
            const auto key = [](const Corner& c) { return std::tie(c.texel[0], c.texel[1]); };
            const auto& [from, to] = key(p) < key(q) ? std::tie(p, q) : std::tie(q, p);
            corner = mix(from, to, (at - from.texel[axis]) / (to.texel[axis] - from.texel[axis]));
            corner.sides = side;
        } else {
            std::array<float, 2> texel{};
            texel[axis] = at;
            texel[1 - axis] = a.cut[1 - axis];
            corner = at_(texel);
        }
        corner.texel[axis] = at;
        corner.cut = a.cut[1 - axis] == b.cut[1 - axis] ? a.cut : std::array{nanf(""), nanf("")};
        corner.cut[axis] = at;
        return corner;
    }

    // The point of the triangle that shows this texel.
    Corner at_(std::array<float, 2> texel) const {
        const Corner& o = corners_[0];
        const auto along = [&](std::size_t i, std::size_t axis) { return corners_[i].texel[axis] - o.texel[axis]; };
        const float du = texel[0] - o.texel[0];
        const float dv = texel[1] - o.texel[1];
        const float s = (du * along(2, 1) - dv * along(2, 0)) / area_;
        const float t = (dv * along(1, 0) - du * along(1, 1)) / area_;
        const auto blend = [&](float p0, float p1, float p2) { return p0 + (p1 - p0) * s + (p2 - p0) * t; };
        const Corner &p = corners_[0], &q = corners_[1], &r = corners_[2];
        Corner corner{
            texel,
            {blend(p.position.x, q.position.x, r.position.x), blend(p.position.y, q.position.y, r.position.y)},
            {}};
        for (std::size_t i = 0; i < 4; ++i) corner.colour[i] = blend(p.colour[i], q.colour[i], r.colour[i]);
        return corner;
    }

    std::array<Corner, 3> corners_;
    float area_ = 0;
};

}  // namespace

std::vector<TextureTile> tilesFor(SDL_Point picture, int limit) {
    const std::vector<int> columns = cutsAlong(picture.x, limit);
    const std::vector<int> rows = cutsAlong(picture.y, limit);
    const auto widen = [](const std::vector<int>& cuts, std::size_t i) {
        const int from = cuts[i] - (i > 0 ? border : 0);
        const int to = cuts[i + 1] + (i + 2 < cuts.size() ? border : 0);
        return std::pair{from, to - from};
    };
    std::vector<TextureTile> tiles;
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
            const auto [x, width] = widen(columns, column);
            const auto [y, height] = widen(rows, row);
            tiles.push_back(
                {{columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]},
                 {x, y, width, height}});
        }
    }
    return tiles;
}

void clipToTile(std::span<const SDL_Vertex, 3> triangle, SDL_Point picture, const TextureTile& tile,
                std::vector<SDL_Vertex>& triangles) {
    const Cutter cutter(triangle, picture);
    // The picture's own edges are not cut, so that what lies just beyond one is drawn as in one texture.
    const auto bounds = [](int from, int length, int whole) {
        constexpr float beyond = std::numeric_limits<float>::infinity();
        return std::pair{from > 0 ? static_cast<float>(from) : -beyond,
                         from + length < whole ? static_cast<float>(from + length) : beyond};
    };
    const std::array<std::pair<float, float>, 2> within{bounds(tile.part.x, tile.part.w, picture.x),
                                                        bounds(tile.part.y, tile.part.h, picture.y)};
    for (std::size_t axis = 0; axis < 2; ++axis) {
        const auto [low, high] =
            std::ranges::minmax(cutter.corners(), {}, [axis](const Corner& c) { return c.texel[axis]; });
        if (high.texel[axis] <= within[axis].first || low.texel[axis] >= within[axis].second) return;
    }

    thread_local std::vector<Corner> shape, spare;
    shape.assign(cutter.corners().begin(), cutter.corners().end());
    for (std::size_t axis = 0; axis < 2; ++axis) {
        if (std::isfinite(within[axis].first)) cutter.clip(shape, spare, axis, within[axis].first, -1);
        if (std::isfinite(within[axis].second)) cutter.clip(shape, spare, axis, within[axis].second, 1);
    }
    for (std::size_t i = 2; i < shape.size(); ++i) {
        for (const Corner* corner : {&shape[0], &shape[i - 1], &shape[i]}) triangles.push_back(corner->in(tile.stored));
    }
}

}  // namespace engine::sdl
