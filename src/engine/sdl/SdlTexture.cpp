/*
 * Puts pictures into SDL textures, with colours premultiplied. A small file is decoded and
 * uploaded in the constructor; a large one goes to a PngStream, whose bands are uploaded when
 * tiles is called. Both end in the same path, which converts a few rows at a time and copies them
 * into each tile they touch. size_, opaque_ and the tiles must be settled before rows are
 * uploaded, since the row layout and the destinations come from them.
 */
#include "engine/sdl/SdlTexture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/resources/Resources.h"

namespace engine::sdl {
namespace {

// Measured against the compressed file, so a picture that compresses well is decoded at once,
// however many pixels it has.
constexpr std::size_t largeFile = 100'000;
constexpr int rowsPerUpload = 16;

const Uint8* rowOf(const SDL_Surface& surface, int y) {
    return static_cast<const Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
}

bool isOneColour(const SDL_Surface& surface) {
    const std::size_t pixel = surface.format->BytesPerPixel;
    const std::size_t row = pixel * static_cast<std::size_t>(surface.w);
    const Uint8* first = rowOf(surface, 0);
    // Comparing the row with itself one pixel on tells whether each pixel equals the next. The
    // surface must have at least one pixel: with no width, the length would wrap.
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
    // A picture reduced to this dot has a size() of 1 by 1, even if the constructor was given
    // another.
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

}  // namespace

SDL_Color premultiplied(Colour colour) {
    // Rounds to the nearest: 100 at alpha 129 is 50.6 and gives 51. No colour channel comes out
    // above alpha.
    const auto scaled = [&](Uint8 channel) { return static_cast<Uint8>((channel * colour.alpha + 127) / 255); };
    return {scaled(colour.red), scaled(colour.green), scaled(colour.blue), colour.alpha};
}

void premultiply(const Uint8* row, bool opaque, std::span<SDL_Color> pixels) {
    if (opaque) {
        for (SDL_Color& pixel : pixels) {
            pixel = {row[0], row[1], row[2], 255};
            row += 3;
        }
        return;
    }
    std::memcpy(pixels.data(), row, pixels.size_bytes());
    for (SDL_Color& pixel : pixels) {
        if (pixel.a != 255) pixel = premultiplied({pixel.r, pixel.g, pixel.b, pixel.a});
    }
}

SdlTexture::SdlTexture(SDL_Renderer& renderer, int limit, Surface surface) : renderer_(renderer), limit_(limit) {
    upload(*normalised(std::move(surface)));
}

SdlTexture::SdlTexture(SDL_Renderer& renderer, int limit, const std::string& name, std::string png, Size pixels)
    : renderer_(renderer), limit_(limit), size_{static_cast<int>(pixels.width), static_cast<int>(pixels.height)} {
    if (png.size() < largeFile) {
        upload(*decode(name, png));
    } else {
        decoding_ = std::make_unique<PngStream>(name, std::move(png));
    }
}

std::span<const SdlTexture::Tile> SdlTexture::tiles() {
    if (decoding_) {
        allocate(size_);  // Slow for a background, so done before the wait.
        // Needed before the first band, as upload takes 3 or 4 bytes a pixel by it.
        opaque_ = decoding_->isOpaque();
        while (const auto band = decoding_->next()) upload(band->bytes.get(), band->pitch, band->top, band->rows);
        // Reached only when every band has arrived. A damaged picture keeps its stream, so a later
        // call throws again instead of giving tiles half filled.
        decoding_.reset();
    }
    return tiles_;
}

void SdlTexture::allocate(SDL_Point size) {
    size_ = size;
    tiles_.clear();
    for (const TextureTile& place : tilesFor(size, limit_)) {
        Tile& tile = tiles_.emplace_back(Tile{place, nullptr});
        tile.handle.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            place.stored.w, place.stored.h));
        if (!tile.handle) fail("cannot make a texture");
    }
}

void SdlTexture::upload(const SDL_Surface& pixels) {
    opaque_ = pixels.format->format == SDL_PIXELFORMAT_RGB24;
    allocate({pixels.w, pixels.h});
    upload(rowOf(pixels, 0), static_cast<std::size_t>(pixels.pitch), 0, pixels.h);
}

// A few rows at a time, which spares a background a second whole copy of itself.
void SdlTexture::upload(const Uint8* firstRow, std::size_t pitch, int top, int rows) {
    const auto width = static_cast<std::size_t>(size_.x);
    std::vector<SDL_Color> converted(width * static_cast<std::size_t>(std::min(rowsPerUpload, rows)));
    for (int done = 0; done < rows; done += rowsPerUpload) {
        const int count = std::min(rowsPerUpload, rows - done);
        for (int y = 0; y < count; ++y) {
            premultiply(firstRow + pitch * static_cast<std::size_t>(done + y), opaque_,
                        std::span(converted).subspan(width * static_cast<std::size_t>(y), width));
        }
        uploadPremultiplied(converted.data(), top + done, count);
    }
}

void SdlTexture::uploadPremultiplied(const SDL_Color* firstRow, int top, int rows) {
    // In bytes, and for the picture's whole width, since a narrower tile is read out of full rows.
    const int pitch = size_.x * static_cast<int>(sizeof(SDL_Color));
    for (const Tile& tile : tiles_) {
        const SDL_Rect& stored = tile.place.stored;
        // With a picture 200 high and a limit of 128, the tiles store rows 0 to 100 and 99 to 199.
        // Rows 96 to 111 then put five into the first, and thirteen into the second from its row
        // 0, so rows 99 and 100 go to both.
        const int from = std::max(top, stored.y);
        const int to = std::min(top + rows, stored.y + stored.h);
        if (from >= to) continue;
        const SDL_Rect part{0, from - stored.y, stored.w, to - from};
        SDL_UpdateTexture(tile.handle.get(), &part, firstRow + std::ptrdiff_t{from - top} * size_.x + stored.x, pitch);
    }
}

}  // namespace engine::sdl
