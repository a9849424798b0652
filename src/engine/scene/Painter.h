// What nodes draw with: takes shapes in a node's own space to the renderer, and drops those that
// lie off the screen.
#pragma once

#include <span>
#include <vector>

#include "engine/platform/Renderer.h"

namespace engine {

class Painter {
public:
    Painter(Renderer& renderer, Size window);

    Renderer& renderer() { return renderer_; }
    bool canSee(const Transform& toScreen, Size size) const;

    // Shows the texture as if it were stretched over `size`, whole or within a fan of points.
    void quad(Texture* texture, const Transform& toScreen, Size size, Colour colour, Blend blend = Blend::Normal);
    void fan(Texture* texture, const Transform& toScreen, Size size, std::span<const Vec2> points, Colour colour,
             Blend blend = Blend::Normal);
    void setClip(std::optional<Rect> onScreen);

private:
    Renderer& renderer_;
    Rect window_;
    Transform toFractions_;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
