/*
 * Records the shapes that a frame draws and plays them back through plain SDL. Tape gives each
 * picture or label a number as it is decoded or typeset, and each textured shape keeps the number
 * of its source. BareWindow makes its textures from that same list in the same order, so the
 * number finds the right one. A window must therefore load a tape's sources before it draws the
 * tape's frames.
 */
#include "bench/Floor.h"

#include <SDL_image.h>

#include "app/GameApplication.h"

namespace game {

using namespace engine;

namespace {

constexpr Size frameInPixels = GameApplication::defaultFrame;

// Holds no pixels, only the index of its entry in Tape::sources.
struct TapedTexture : Texture {
    explicit TapedTexture(std::size_t source) : source(source) {}
    std::size_t source;
};

}  // namespace

std::unique_ptr<Texture> Tape::decode(const std::string& name, std::string /*png*/, Size /*pixels*/) {
    sources.push_back({name, std::nullopt});
    return std::make_unique<TapedTexture>(sources.size() - 1);
}

std::unique_ptr<Texture> Tape::typeset(const std::string& text, const TextStyle& style) {
    sources.push_back({text, style});
    return std::make_unique<TapedTexture>(sources.size() - 1);
}

void Tape::drawFan(Texture* texture, std::span<const Vertex> fan, Blend /*blend*/) {
    // A frame must have been added to the tape before anything is drawn.
    Shape& shape = frames.back().emplace_back();
    if (texture) shape.source = static_cast<TapedTexture*>(texture)->source;
    // Splits the fan into triangles that share its first corner: four corners give 0, 1, 2 and 0,
    // 2, 3. Fewer than three give a shape with no triangles.
    for (std::size_t i = 2; i < fan.size(); ++i) {
        for (const auto& [position, uv, colour] : {fan[0], fan[i - 1], fan[i]}) {
            // Positions come as fractions of the frame measured from the bottom, while SDL counts
            // pixels from the top. A y of 0.25 lands three quarters of the way down, and the
            // texture's v is flipped likewise.
            shape.triangles.push_back({{position.x * frameInPixels.width, (1 - position.y) * frameInPixels.height},
                                       {colour.red, colour.green, colour.blue, colour.alpha},
                                       {uv.x, 1 - uv.y}});
        }
    }
}

BareWindow::BareWindow()
    : window_(SDL_CreateWindow("floor", 0, 0, static_cast<int>(frameInPixels.width),
                               static_cast<int>(frameInPixels.height), SDL_WINDOW_OPENGL)),
      renderer_(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED)) {
    if (!renderer_) sdl::fail("cannot open the bare window");
    // SDL reads this hint when a texture is created, so it has to be set before load().
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

void BareWindow::load(const std::vector<Tape::Source>& sources) {
    Resources resources(MARBLEWICK_RESOURCES);
    sdl::Fonts fonts(resources);
    for (const auto& [name, style] : sources) {
        const sdl::Surface surface = style ? fonts.render(name, *style) : decodePicture(name);
        // Textures are appended, so the tape's numbers hold only for the first load into a window.
        textures_.emplace_back(SDL_CreateTextureFromSurface(renderer_.get(), surface.get()));
    }
}

void BareWindow::draw(const std::vector<Tape::Shape>& frame) {
    SDL_RenderClear(renderer_.get());
    for (const auto& [source, triangles] : frame) {
        SDL_RenderGeometry(renderer_.get(), source ? textures_[*source].get() : nullptr, triangles.data(),
                           static_cast<int>(triangles.size()), nullptr, 0);
    }
    SDL_RenderPresent(renderer_.get());
    finishDrawing();
}

void BareWindow::showAlone(const std::string& picture) {
    load({{picture, std::nullopt}});
    SDL_RenderCopy(renderer_.get(), textures_.back().get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
    finishDrawing();
}

// glFinish blocks until the commands given so far are complete. It needs a current OpenGL context.
void finishDrawing() { reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))(); }

sdl::Surface decodePicture(const std::string& name) {
    sdl::Surface surface(IMG_Load((MARBLEWICK_RESOURCES "/" + name).c_str()));
    if (!surface) sdl::fail(name);
    return surface;
}

}  // namespace game
