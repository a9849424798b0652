// One looping piece of music and any number of effects, named by their files. The base class is
// the silent back end.
#pragma once

#include <string_view>

namespace engine {

class Audio {
public:
    enum class Playback { Once, Looped };

    virtual ~Audio() = default;

    virtual void playMusic(std::string_view /*name*/) {}
    // The music plays on at any volume, 0 too. A sound device fades to the new volume over about a
    // quarter of a second.
    virtual void setMusicVolume(float /*volume*/) {}

    // Loads an effect ahead of time, so that playing it reads no file.
    virtual void preloadEffect(std::string_view /*name*/) {}
    virtual void playEffect(std::string_view /*name*/, Playback /*playback*/) {}
    // Ends every effect, looped or once. A sound device fades each out over a few milliseconds, as
    // a sound cut off at a loud sample clicks.
    virtual void stopAllEffects() {}
    // For the effects started from then on; those playing keep the volume that they started at.
    virtual void setEffectsVolume(float /*volume*/) {}
};

}  // namespace engine
