// Sound through the machine's sound device.
#pragma once

#include <SDL_mixer.h>

#include <map>

#include "engine/platform/Audio.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/Sdl.h"

namespace engine::sdl {

class Mixer : public Audio {
public:
    // A mixer if there is a sound device, and otherwise silence.
    static std::unique_ptr<Audio> openOrSilent(Resources& resources);

    explicit Mixer(Resources& resources);
    ~Mixer() override;

    void playMusic(std::string_view name) override;
    void setMusicVolume(float volume) override;
    void preloadEffect(std::string_view name) override { effect(name); }
    void playEffect(std::string_view name, Playback playback) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    Mix_Chunk* effect(std::string_view name);

    Resources& resources_;
    Subsystem sound_{SDL_INIT_AUDIO, "no sound"};
    std::string musicFile_;  // Music is decoded as it plays.
    Owned<Mix_Music, Mix_FreeMusic> music_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects_;
};

}  // namespace engine::sdl
