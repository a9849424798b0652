// What the game is measured against: the quads that it draws, taped and then played back by a bare
// SDL loop with no engine in it.
#pragma once

#include <map>
#include <vector>

#include "engine/platform/Renderer.h"
#include "engine/sdl/Fonts.h"

namespace game {

// A renderer that draws nothing and remembers everything.
class Tape : public engine::Renderer {
public:
    struct Source {
        std::string name;  // A picture's file, or a label's text.
        std::optional<engine::TextStyle> style;
    };
    struct Shape {
        std::optional<std::size_t> source;
        std::vector<SDL_Vertex> triangles;
    };

    std::unique_ptr<engine::Texture> decode(const std::string& name, std::string png, engine::Size pixels) override;
    std::unique_ptr<engine::Texture> typeset(const std::string& text, const engine::TextStyle& style) override;
    void drawFan(engine::Texture* texture, std::span<const engine::Vertex> fan, engine::Blend blend) override;
    void setClip(std::optional<engine::Rect>) override {}

    std::vector<Source> sources;
    std::vector<std::vector<Shape>> frames;
};

class BareWindow {
public:
    BareWindow();

    void load(const std::vector<Tape::Source>& sources);
    void draw(const std::vector<Tape::Shape>& frame);
    void showAlone(const std::string& picture);

private:
    engine::sdl::Subsystem video_{SDL_INIT_VIDEO, "no video"};
    engine::sdl::Owned<SDL_Window, SDL_DestroyWindow> window_;
    engine::sdl::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::vector<engine::sdl::Owned<SDL_Texture, SDL_DestroyTexture>> textures_;
};

// Waits until the current window's drawing has really been done.
void finishDrawing();
engine::sdl::Surface decodePicture(const std::string& name);

}  // namespace game
