/*
 * Draws the strip, then lays the shade of each visible dimmer in the scene over it again. The
 * strip and the dimmers can have different parents, so they are compared in screen coordinates.
 */
#include "tile/BlackBar.h"

#include "engine/scene/Painter.h"
#include "shell/Dimmer.h"

using namespace engine;

namespace game {
namespace {

// Goes round the rectangle, since a fan joins its corners in order.
std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {{{rect.left, rect.bottom}, {rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}}};
}

std::optional<Rect> overlapOf(const Rect& one, const Rect& other) {
    const Rect both{std::max(one.left, other.left), std::max(one.bottom, other.bottom),
                    std::min(one.right, other.right), std::min(one.top, other.top)};
    // Rectangles that are apart give a negative side, and ones that only touch give zero.
    if (both.width() <= 0 || both.height() <= 0) return std::nullopt;
    return both;
}

}  // namespace

void BlackBar::draw(Painter& painter, const Transform& toScreen) {
    painter.fan(nullptr, toScreen, {1, 1}, cornersOf(strip), frameColour);

    const Rect onScreen = toScreen.bounds(strip);
    Node* root = this;
    while (root->parent()) root = root->parent();
    // Each is drawn again over the strip, in the order in which they lie.
    root->forEach([&](Node& node) {
        const auto* dimmer = dynamic_cast<const Dimmer*>(&node);
        if (!dimmer || !dimmer->isShown() || dimmer->opacity() == 0) return;
        const auto shaded = overlapOf(onScreen, dimmer->toScreen().bounds(Rect::of(dimmer->size())));
        // The overlap is already in screen coordinates, so it gets an empty transform.
        if (shaded) painter.fan(nullptr, {}, {1, 1}, cornersOf(*shaded), black.withAlpha(dimmer->opacity()));
    });
}

}  // namespace game
