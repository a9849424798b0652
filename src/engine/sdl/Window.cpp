#include "engine/sdl/Window.h"

#include <SDL_image.h>

#include "engine/Log.h"

namespace engine::sdl {
namespace {

struct SdlTexture : Texture {
    Owned<SDL_Texture, SDL_DestroyTexture> handle;
    bool opaque = false;
};

Uint8 times(Uint8 a, Uint8 b) { return static_cast<Uint8>((a * b + 127) / 255); }

// Colours are premultiplied by their alpha throughout. Filtering then cannot bleed the black of
// transparent pixels into a sprite's edge, and a vertex with no alpha adds its light.
SDL_Color premultiplied(Colour c, Blend blend) {
    return {times(c.red, c.alpha), times(c.green, c.alpha), times(c.blue, c.alpha),
            blend == Blend::Additive ? Uint8{0} : c.alpha};
}

void premultiply(SDL_Surface& rgba) {
    for (int y = 0; y < rgba.h; ++y) {
        auto* row = reinterpret_cast<SDL_Color*>(static_cast<Uint8*>(rgba.pixels) + std::ptrdiff_t{y} * rgba.pitch);
        for (SDL_Color& pixel : std::span(row, static_cast<std::size_t>(rgba.w))) {
            if (pixel.a != 255) pixel = premultiplied({pixel.r, pixel.g, pixel.b, pixel.a}, Blend::Normal);
        }
    }
}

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
    : fonts_(fonts), video_(videoOn(display), "no display") {
    // Left to itself SDL falls back on a window that nobody can see.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        throw std::runtime_error("no display: neither an X11 nor a Wayland session can be reached");
    }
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
}

Size Window::size() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

bool Window::confirm(const char* question, const char* yes, const char* no) {
    const SDL_MessageBoxButtonData buttons[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes},
                                                {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no}};
    const SDL_MessageBoxData dialog{SDL_MESSAGEBOX_INFORMATION, window_.get(), question, question, 2, buttons, nullptr};
    int answer = 0;
    if (SDL_ShowMessageBox(&dialog, &answer) != 0) logError("dialog", SDL_GetError());
    return answer == 1;
}

void Window::beginFrame() {
    SDL_GetRendererOutputSize(renderer_.get(), &frame_.x, &frame_.y);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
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

std::unique_ptr<Texture> Window::decode(const std::string& name, std::string png) {
    Surface surface(IMG_LoadTyped_RW(streamOver(png), SDL_TRUE, "PNG"));
    if (!surface) throw ResourceError(name, SDL_GetError());
    return upload(std::move(surface));
}

std::unique_ptr<Texture> Window::typeset(const std::string& text, const TextStyle& style) {
    return upload(fonts_.render(text, style));
}

std::unique_ptr<Texture> Window::upload(Surface surface) {
    auto texture = std::make_unique<SdlTexture>();
    texture->opaque = surface->format->format == SDL_PIXELFORMAT_RGB24;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) fail("cannot convert a picture");
    }
    if (!texture->opaque) premultiply(*surface);
    texture->handle.reset(SDL_CreateTextureFromSurface(renderer_.get(), surface.get()));
    if (!texture->handle) fail("cannot make a texture");
    return texture;
}

SDL_FPoint Window::toPixels(Vec2 fraction) const {
    return {fraction.x * static_cast<float>(frame_.x), (1 - fraction.y) * static_cast<float>(frame_.y)};
}

void Window::drawFan(Texture* texture, std::span<const Vertex> fan, Blend blend) {
    triangles_.clear();
    for (std::size_t i = 2; i < fan.size(); ++i) {
        for (const Vertex& v : {fan[0], fan[i - 1], fan[i]}) {
            triangles_.push_back({toPixels(v.position), premultiplied(v.colour, blend), {v.uv.x, 1 - v.uv.y}});
        }
    }
    SDL_Texture* handle = nullptr;
    if (const auto* own = static_cast<SdlTexture*>(texture)) {
        handle = own->handle.get();
        const bool covers = own->opaque && triangles_.front().color.a == 255;
        SDL_SetTextureBlendMode(handle, covers ? SDL_BLENDMODE_NONE : premultipliedBlending());
    }
    SDL_RenderGeometry(renderer_.get(), handle, triangles_.data(), static_cast<int>(triangles_.size()), nullptr, 0);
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

}  // namespace engine::sdl
