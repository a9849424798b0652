// A picture on its way to the graphics card, or on it: in one texture, or in tiles where it is
// larger than the card can hold.
//
// Colours are premultiplied by their alpha throughout, so that filtering cannot bleed the black of
// transparent pixels into a sprite's edge.
#pragma once

#include <memory>
#include <span>

#include "engine/platform/Renderer.h"
#include "engine/sdl/PngStream.h"
#include "engine/sdl/TextureTiles.h"

namespace engine::sdl {

SDL_Color premultiplied(Colour colour);
// One row of 8-bit RGB, if `opaque`, or RGBA.
void premultiply(const Uint8* row, bool opaque, std::span<SDL_Color> pixels);

class SdlTexture : public Texture {
public:
    struct Tile {
        TextureTile place;
        Owned<SDL_Texture, SDL_DestroyTexture> handle;
    };

    // `limit` is the longest side, in pixels, that one texture may have.
    SdlTexture(SDL_Renderer& renderer, int limit, Surface surface);
    // A large picture is decoded on a thread of its own, while the rest of its screen is built.
    SdlTexture(SDL_Renderer& renderer, int limit, const std::string& name, std::string png, Size pixels);

    // Waits for the pixels if they are still being decoded, and throws if they are damaged.
    std::span<const Tile> tiles();
    // In pixels.
    SDL_Point size() const { return size_; }
    // Known once `tiles` has been called.
    bool isOpaque() const { return opaque_; }

private:
    void allocate(SDL_Point size);
    void upload(const SDL_Surface& pixels);
    // Rows of RGB, if the picture is opaque, or RGBA.
    void upload(const Uint8* firstRow, std::size_t pitch, int top, int rows);
    // Premultiplied rows, into each tile that holds some of them.
    void uploadPremultiplied(const SDL_Color* firstRow, int top, int rows);

    SDL_Renderer& renderer_;
    int limit_;
    SDL_Point size_{};
    std::unique_ptr<PngStream> decoding_;
    std::vector<Tile> tiles_;
    bool opaque_ = false;
};

}  // namespace engine::sdl
