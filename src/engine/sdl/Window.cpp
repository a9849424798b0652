#include "engine/sdl/Window.h"

#include <SDL_image.h>
#include <malloc.h>

#include <limits>

#include "engine/sdl/SdlTexture.h"

#ifdef __SANITIZE_ADDRESS__
// What the leak check needs in order to see past the libraries that a window brings in.
extern "C" {
// Once the graphics driver is unloaded, all that its globals pointed to would look leaked.
[[gnu::visibility("default")]] int dlclose(void* /*library*/) noexcept { return 0; }
// GCC 12's checker misreads the thread-local storage of such a driver, and can crash on it.
[[gnu::visibility("default")]] const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
// D-Bus, which SDL talks to under X11, loses one block of its own.
[[gnu::visibility("default")]] const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
}
#endif

namespace engine::sdl {
namespace {

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Uint32 videoOn(Window::Display display) {
    if (display == Window::Display::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    return SDL_INIT_VIDEO;
}

// Left alone, glibc's allocator learns to keep freed pictures for itself, over 100 MB of them.
void returnPicturesToTheSystem() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 32 << 20);  // But not the small blocks that a driver takes anew for each frame.
    mallopt(M_ARENA_MAX, 2);  // Else each thread that decodes a picture may keep what it freed in a heap of its own.
#endif
}

void askForContext(const WindowSettings& settings) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, settings.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, settings.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, settings.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, settings.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, settings.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, settings.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, settings.multisamples);
}

}  // namespace

Window::Window(const WindowSettings& settings, Size size, Display display, Fonts& fonts)
    : fonts_(fonts), video_(videoOn(display), "no display"), background_(settings.background) {
    // Left to itself SDL falls back on a window that nobody can see.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        throw std::runtime_error("no display: neither an X11 nor a Wayland session can be reached");
    }
    IMG_Init(IMG_INIT_PNG);  // Before any thread decodes.
    returnPicturesToTheSystem();
    askForContext(settings);
    window_.reset(SDL_CreateWindow(settings.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail("cannot open a window");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const Uint32 pacing = display == Display::Real ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | pacing));
    if (!renderer_) fail("cannot draw with OpenGL");
    SDL_SetRenderDrawBlendMode(renderer_.get(), premultipliedBlending());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    textureLimit_ = std::min(info.max_texture_width, info.max_texture_height);
    if (textureLimit_ <= 0) textureLimit_ = std::numeric_limits<int>::max();
}

void Window::limitTextures(int pixels) { textureLimit_ = std::min(textureLimit_, pixels); }

Size Window::size() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

void Window::beginFrame() {
    SDL_GetRendererOutputSize(renderer_.get(), &frame_.x, &frame_.y);
    SDL_SetRenderDrawColor(renderer_.get(), background_.red, background_.green, background_.blue, 255);
    SDL_RenderClear(renderer_.get());
}

void Window::endFrame() { SDL_RenderPresent(renderer_.get()); }

Surface Window::readFrame() {
    Surface frame(SDL_CreateRGBSurfaceWithFormat(0, frame_.x, frame_.y, 24, SDL_PIXELFORMAT_RGB24));
    if (!frame ||
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, frame->pixels, frame->pitch) != 0) {
        fail("cannot read the frame");
    }
    return frame;
}

void Window::saveFrame(const std::string& pngFile) {
    if (IMG_SavePNG(readFrame().get(), pngFile.c_str()) != 0) fail("cannot write " + pngFile);
}

std::unique_ptr<Texture> Window::decode(const std::string& name, std::string png, Size pixels) {
    return std::make_unique<SdlTexture>(*renderer_, textureLimit_, name, std::move(png), pixels);
}

std::unique_ptr<Texture> Window::typeset(const std::string& text, const TextStyle& style) {
    return std::make_unique<SdlTexture>(*renderer_, textureLimit_, fonts_.render(text, style));
}

SDL_FPoint Window::toPixels(Vec2 fraction) const {
    return {fraction.x * static_cast<float>(frame_.x), (1 - fraction.y) * static_cast<float>(frame_.y)};
}

void Window::drawFan(Texture* texture, std::span<const Vertex> fan, Blend blend) {
    triangles_.clear();
    for (std::size_t i = 2; i < fan.size(); ++i) {
        for (const Vertex& v : {fan[0], fan[i - 1], fan[i]}) {
            SDL_Color colour = premultiplied(v.colour);
            if (blend == Blend::Additive) colour.a = 0;  // It then hides nothing, and only adds its light.
            triangles_.push_back({toPixels(v.position), colour, {v.uv.x, 1 - v.uv.y}});
        }
    }
    auto* own = static_cast<SdlTexture*>(texture);
    if (!own || triangles_.empty()) return drawTriangles(nullptr, triangles_, false);
    const std::span<const SdlTexture::Tile> tiles = own->tiles();
    const bool covers = own->isOpaque() && triangles_.front().color.a == 255;
    if (tiles.size() == 1) return drawTriangles(tiles.front().handle.get(), triangles_, covers);
    for (const SdlTexture::Tile& tile : tiles) {
        tileTriangles_.clear();
        for (std::size_t i = 0; i < triangles_.size(); i += 3) {
            clipToTile(std::span(triangles_).subspan(i).first<3>(), own->size(), tile.place, tileTriangles_);
        }
        if (!tileTriangles_.empty()) drawTriangles(tile.handle.get(), tileTriangles_, covers);
    }
}

void Window::drawTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& triangles, bool covers) {
    if (texture) SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : premultipliedBlending());
    SDL_RenderGeometry(renderer_.get(), texture, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
}

void Window::setClip(std::optional<Rect> clip) {
    SDL_Rect pixels{};
    if (clip) {
        const SDL_FPoint from = toPixels({clip->left, clip->top});
        const SDL_FPoint to = toPixels({clip->right, clip->bottom});
        const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
        pixels = {whole(from.x), whole(from.y), whole(to.x - from.x), whole(to.y - from.y)};
    }
    SDL_RenderSetClipRect(renderer_.get(), clip ? &pixels : nullptr);
}

// The allocator keeps up to 32 MB of small blocks for itself (see above), and a screen that has just
// gone leaves most of that behind: handed back now, it is room for the next screen's pictures.
void Window::texturesReleased() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine::sdl
