// Ownership and errors for SDL's C interface.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/sdl/Hush.h"

namespace engine::sdl {

template <auto destroy>
struct Deleter {
    void operator()(auto* object) const { destroy(object); }
};

template <class T, auto destroy>
using Owned = std::unique_ptr<T, Deleter<destroy>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] inline void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// A stream over bytes that must outlive it.
inline SDL_RWops* streamOver(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

inline void openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logError("link", SDL_GetError());
}

// Keeps one of SDL's subsystems started.
class Subsystem {
public:
    Subsystem(Uint32 flag, const std::string& complaint) : flag_(flag) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Signals are the host's business.
        const Hush hush;
        if (SDL_InitSubSystem(flag) != 0) fail(complaint);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        SDL_QuitSubSystem(flag_);
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }

private:
    Uint32 flag_;
};

}  // namespace engine::sdl
