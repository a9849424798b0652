// The music's volume on its way to each new setting. The music is decoded as it plays, and its
// decoder takes one volume for all that it decodes at a turn of the sound device, so the way is
// walked a turn at a time: a glide over a quarter of a second is a staircase of some ten small
// steps, heard as a fade, where one step from the old volume to the new is heard as a cut.
#pragma once

#include <SDL_mixer.h>

#include <cmath>

#include "engine/sdl/Glide.h"

namespace engine::sdl {

class MusicVolume {
public:
    explicit MusicVolume(int frames) : glide_(0, frames) {}

    // The music starts at its setting, with no way to walk.
    int start(float setting) {
        glide_.jumpTo(setting);
        return level();
    }

    // A turn of so many frames has been played at the present level; gives the level for the next.
    int turn(float setting, int frames) {
        glide_.follow(setting);
        glide_.advance(frames);
        return level();
    }

    // The decoder's volume, out of MIX_MAX_VOLUME.
    int level() const { return static_cast<int>(std::lround(glide_.gain() * MIX_MAX_VOLUME)); }

private:
    Glide glide_;
};

}  // namespace engine::sdl
