// What the engine needs of a drawing back end: textures, textured triangles and a clip rectangle.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/Colour.h"
#include "engine/Geometry.h"
#include "engine/platform/Typesetter.h"

namespace engine {

class Texture {
public:
    virtual ~Texture() = default;
};

struct Vertex {
    Vec2 position;  // On the screen, from (0, 0) at the bottom left to (1, 1).
    Vec2 uv;        // In the texture, likewise.
    Colour colour;
};

enum class Blend { Normal, Additive };

class Renderer {
public:
    virtual ~Renderer() = default;

    // `name` is only for the error that is thrown, here or when it is first drawn, if `png` is damaged.
    virtual std::unique_ptr<Texture> decode(const std::string& name, std::string png, Size pixels) = 0;
    virtual std::unique_ptr<Texture> typeset(const std::string& text, const TextStyle& style) = 0;

    // Draws the triangles that fan out from the first vertex; in plain colour without a texture.
    virtual void drawFan(Texture* texture, std::span<const Vertex> fan, Blend blend) = 0;
    virtual void setClip(std::optional<Rect> clip) = 0;
    // Textures have just been let go in numbers, as when a screen has gone.
    virtual void texturesReleased() {}
};

}  // namespace engine
