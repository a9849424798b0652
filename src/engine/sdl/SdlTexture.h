// A picture on its way to the graphics card, or on it.
//
// Colours are premultiplied by their alpha throughout, so that filtering cannot bleed the black of
// transparent pixels into a sprite's edge.
#pragma once

#include <future>

#include "engine/platform/Renderer.h"
#include "engine/sdl/Sdl.h"

namespace engine::sdl {

SDL_Color premultiplied(Colour colour);

class SdlTexture : public Texture {
public:
    explicit SdlTexture(Surface surface);
    // A large picture is decoded on a thread of its own, while the rest of its screen is built.
    SdlTexture(const std::string& name, std::string png);

    // The first call waits for the pixels and uploads them; it throws if they could not be decoded.
    SDL_Texture* handle(SDL_Renderer& renderer);
    // Known once `handle` has been called.
    bool isOpaque() const { return opaque_; }

private:
    void upload(SDL_Renderer& renderer, const SDL_Surface& pixels);

    Surface pixels_;
    std::future<Surface> decoding_;
    Owned<SDL_Texture, SDL_DestroyTexture> handle_;
    bool opaque_ = false;
};

}  // namespace engine::sdl
