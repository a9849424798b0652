#include "engine/sdl/SdlTexture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/resources/Resources.h"

namespace engine::sdl {
namespace {

constexpr std::size_t largeFile = 100'000;
constexpr int rowsPerUpload = 16;

const Uint8* rowOf(const SDL_Surface& surface, int y) {
    return static_cast<const Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
}

bool isOneColour(const SDL_Surface& surface) {
    const std::size_t pixel = surface.format->BytesPerPixel;
    const std::size_t row = pixel * static_cast<std::size_t>(surface.w);
    const Uint8* first = rowOf(surface, 0);
    if (std::memcmp(first, first + pixel, row - pixel) != 0) return false;
    for (int y = 1; y < surface.h; ++y) {
        if (std::memcmp(first, rowOf(surface, y), row) != 0) return false;
    }
    return true;
}

// Gives RGB or RGBA. A sheet of one colour, such as a dimmer, needs only one of its pixels.
Surface normalised(Surface surface) {
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_RGB24 && format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) fail("cannot convert a picture");
    }
    if (!isOneColour(*surface)) return surface;
    Surface dot(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 0, surface->format->format));
    if (!dot) fail("cannot convert a picture");
    std::memcpy(dot->pixels, surface->pixels, surface->format->BytesPerPixel);
    return dot;
}

Surface decode(const std::string& name, const std::string& png) {
    Surface surface(IMG_LoadPNG_RW(Owned<SDL_RWops, SDL_RWclose>(streamOver(png)).get()));
    if (!surface) throw ResourceError(name, SDL_GetError());
    return normalised(std::move(surface));
}

// These two fill `to` with premultiplied RGBA.

void copyOpaque(const Uint8* from, std::span<SDL_Color> to) {
    for (SDL_Color& pixel : to) {
        pixel = {from[0], from[1], from[2], 255};
        from += 3;
    }
}

void copyTranslucent(const Uint8* from, std::span<SDL_Color> to) {
    std::memcpy(to.data(), from, to.size_bytes());
    for (SDL_Color& pixel : to) {
        if (pixel.a != 255) pixel = premultiplied({pixel.r, pixel.g, pixel.b, pixel.a});
    }
}

}  // namespace

SDL_Color premultiplied(Colour colour) {
    const auto scaled = [&](Uint8 channel) { return static_cast<Uint8>((channel * colour.alpha + 127) / 255); };
    return {scaled(colour.red), scaled(colour.green), scaled(colour.blue), colour.alpha};
}

SdlTexture::SdlTexture(SDL_Renderer& renderer, Surface surface) : renderer_(renderer) {
    upload(*normalised(std::move(surface)));
}

SdlTexture::SdlTexture(SDL_Renderer& renderer, const std::string& name, std::string png, Size pixels)
    : renderer_(renderer), awaitedSize_{static_cast<int>(pixels.width), static_cast<int>(pixels.height)} {
    if (png.size() < largeFile) {
        upload(*decode(name, png));
    } else {
        decoding_ = std::async(std::launch::async, decode, name, std::move(png));
    }
}

SDL_Texture* SdlTexture::handle() {
    if (decoding_.valid()) {
        allocate(awaitedSize_.x, awaitedSize_.y);  // Slow for a background, so done before the wait.
        upload(*decoding_.get());
    }
    return handle_.get();
}

void SdlTexture::allocate(int width, int height) {
    handle_.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!handle_) fail("cannot make a texture");
}

// A few rows at a time, which spares a background a second whole copy of itself.
void SdlTexture::upload(const SDL_Surface& pixels) {
    opaque_ = pixels.format->format == SDL_PIXELFORMAT_RGB24;
    if (!handle_ || pixels.w != awaitedSize_.x) allocate(pixels.w, pixels.h);

    const auto width = static_cast<std::size_t>(pixels.w);
    std::vector<SDL_Color> strip(width * rowsPerUpload);
    for (int top = 0; top < pixels.h; top += rowsPerUpload) {
        const SDL_Rect rows{0, top, pixels.w, std::min(rowsPerUpload, pixels.h - top)};
        for (int y = 0; y < rows.h; ++y) {
            const auto row = std::span(strip).subspan(width * static_cast<std::size_t>(y), width);
            (opaque_ ? copyOpaque : copyTranslucent)(rowOf(pixels, top + y), row);
        }
        SDL_UpdateTexture(handle_.get(), &rows, strip.data(), pixels.w * static_cast<int>(sizeof(SDL_Color)));
    }
}

}  // namespace engine::sdl
