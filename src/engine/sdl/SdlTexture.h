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
    SdlTexture(SDL_Renderer& renderer, Surface surface);
    // A large picture is decoded on a thread of its own, while the rest of its screen is built.
    SdlTexture(SDL_Renderer& renderer, const std::string& name, std::string png, Size pixels);

    // Waits for the pixels if they are still being decoded, and throws if they are damaged.
    SDL_Texture* handle();
    // Known once `handle` has been called.
    bool isOpaque() const { return opaque_; }

private:
    void allocate(int width, int height);
    void upload(const SDL_Surface& pixels);

    SDL_Renderer& renderer_;
    SDL_Point awaitedSize_{};
    std::future<Surface> decoding_;
    Owned<SDL_Texture, SDL_DestroyTexture> handle_;
    bool opaque_ = false;
};

}  // namespace engine::sdl
