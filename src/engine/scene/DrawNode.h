// A convex polygon in one plain colour.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Painter.h"

namespace engine {

class DrawNode : public Node {
public:
    // Sets no size, so box() and the pivot take no account of the corners.
    DrawNode(std::vector<Vec2> corners, Colour colour) : corners_(std::move(corners)), colour_(colour) {}

private:
    void draw(Painter& painter, const Transform& toScreen) override {
        painter.fan(nullptr, toScreen, {1, 1}, corners_, colour_);
    }

    // In order around the outline, as the triangles fan out from the first.
    std::vector<Vec2> corners_;
    Colour colour_;
};

}  // namespace engine
