// Sound through the machine's sound device.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <map>
#include <vector>

#include "engine/platform/Audio.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/Glide.h"
#include "engine/sdl/Sdl.h"

namespace engine::sdl {

class Mixer : public Audio {
public:
    // A mixer if there is a sound device, and otherwise silence.
    static std::unique_ptr<Audio> openOrSilent(Resources& resources);

    explicit Mixer(Resources& resources);
    // Brings every sound down to silence first, as stopping an effect does.
    ~Mixer() override;

    void playMusic(std::string_view name) override;
    void setMusicVolume(float volume) override { music_.volume = volume; }
    void preloadEffect(std::string_view name) override { effect(name); }
    void playEffect(std::string_view name, Playback playback) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    // The music has a channel of its own, which no effect takes; the effects share the others.
    static constexpr int musicChannel = 0;
    static constexpr int channels = 25;

    // A channel's way down to silence once its effect is stopped.
    struct Fading {
        Glide fade{1, 1};
        std::atomic<bool> running = false;  // Cleared on the sound device's thread.
        int speakers = 2;                   // The device's channels, interleaved in its samples.
    };

    // The music's volume as it is set, and its way there, which the sound device alone walks.
    struct Music {
        Glide glide{1, 1};
        std::atomic<float> volume = 1;
        bool started = false;  // Reset only while the music's channel is idle.
        int speakers = 2;
    };

    Owned<Mix_Chunk, Mix_FreeChunk> load(std::string_view name);
    Mix_Chunk* effect(std::string_view name);
    void silenceEverything();
    static void fadeSome(int channel, void* stream, int bytes, void* fading);
    static void fadeEnded(int channel, void* fading);
    static void glideMusic(int channel, void* stream, int bytes, void* music);
    static void countTurn(void* turns, Uint8* stream, int bytes);

    Resources& resources_;
    Subsystem sound_{SDL_INIT_AUDIO, "no sound"};
    std::vector<Uint8> tuneSamples_;
    Owned<Mix_Chunk, Mix_FreeChunk> tune_;  // Over tuneSamples_.
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects_;
    // The sound device reads these until it is closed.
    std::array<Fading, channels> fading_;
    Music music_;
    std::atomic<int> turns_ = 0;
};

}  // namespace engine::sdl
