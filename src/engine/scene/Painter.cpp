/*
 * Places shapes given in a node's own units on the window by turning each point into a fraction of
 * the window's width and height before the renderer gets it. A quad is simply a fan of four
 * corners. Neither checks for visibility, so callers ask canSee first.
 */
#include "engine/scene/Painter.h"

#include <array>

namespace engine {

Painter::Painter(Renderer& renderer, Size window)
    : renderer_(renderer), window_(Rect::of(window)), toFractions_{{1 / window.width, 0}, {0, 1 / window.height}, {}} {}

bool Painter::canSee(const Transform& toScreen, Size size) const {
    const Rect box = toScreen.bounds(Rect::of(size));
    return box.width() > 0 && box.height() > 0 && box.intersects(window_);
}

void Painter::quad(Texture* texture, const Transform& toScreen, Size size, Colour colour, Blend blend) {
    const std::array<Vec2, 4> corners{{{0, 0}, {size.width, 0}, size.corner(), {0, size.height}}};
    fan(texture, toScreen, size, corners, colour, blend);
}

void Painter::fan(Texture* texture, const Transform& toScreen, Size size, std::span<const Vec2> points, Colour colour,
                  Blend blend) {
    const Transform place = toFractions_ * toScreen;
    // Clearing keeps the capacity, so one buffer serves every fan.
    vertices_.clear();
    for (const Vec2 point : points) {
        // The second pair is the point's share of the size: x = 50 in a width of 200 samples the
        // texture at 0.25.
        vertices_.push_back({place.apply(point), {point.x / size.width, point.y / size.height}, colour});
    }
    renderer_.drawFan(texture, vertices_, blend);
}

void Painter::setClip(std::optional<Rect> onScreen) {
    renderer_.setClip(onScreen ? std::optional(toFractions_.bounds(*onScreen)) : std::nullopt);
}

}  // namespace engine
