// A window and the OpenGL renderer that draws into it.
#pragma once

#include <vector>

#include "engine/platform/Renderer.h"
#include "engine/platform/WindowSettings.h"
#include "engine/sdl/Fonts.h"

namespace engine::sdl {

// The least texture side that a graphics card may hold for the game to be drawn whole.
inline constexpr int smallestTextureLimit = 2048;

class Window : public Renderer {
public:
    enum class Display { Real, Offscreen };

    // Throws, with the cause, if there is no display or no OpenGL.
    Window(const WindowSettings& settings, Size size, Display display, Fonts& fonts);

    // In the units that the mouse is reported in.
    Size size() const;
    // Behaves as a graphics card that holds no texture side over `pixels`, if its own limit is
    // higher. Pictures loaded afterwards that are larger are drawn from tiles.
    void limitTextures(int pixels);
    int textureLimit() const { return textureLimit_; }

    void beginFrame();
    void endFrame();
    // What has been drawn since `beginFrame`, as RGB.
    Surface readFrame();
    void saveFrame(const std::string& pngFile);

    std::unique_ptr<Texture> decode(const std::string& name, std::string png, Size pixels) override;
    std::unique_ptr<Texture> typeset(const std::string& text, const TextStyle& style) override;
    void drawFan(Texture* texture, std::span<const Vertex> fan, Blend blend) override;
    void setClip(std::optional<Rect> clip) override;
    void texturesReleased() override;

private:
    SDL_FPoint toPixels(Vec2 fraction) const;
    void drawTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& triangles, bool covers);

    Fonts& fonts_;
    Subsystem video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Colour background_;
    SDL_Point frame_{};
    int textureLimit_ = 0;
    std::vector<SDL_Vertex> triangles_;
    std::vector<SDL_Vertex> tileTriangles_;
};

}  // namespace engine::sdl
