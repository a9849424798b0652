// Sound through the machine's sound device: the music and the effects, mixed in floats and held
// under full scale.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <map>

#include "engine/platform/Audio.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/Glide.h"
#include "engine/sdl/Limiter.h"
#include "engine/sdl/MusicVolume.h"
#include "engine/sdl/Sdl.h"

namespace engine::sdl {

class Mixer : public Audio {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int turnFrames = 1024;  // Asked for at each turn of the sound device.
    static constexpr int musicGlideMilliseconds = 250;

    // A mixer if there is a sound device, and otherwise silence.
    static std::unique_ptr<Audio> openOrSilent(Resources& resources);

    explicit Mixer(Resources& resources);
    // Brings every sound down to silence first, as stopping an effect does.
    ~Mixer() override;

    void playMusic(std::string_view name) override;
    void setMusicVolume(float volume) override;
    void preloadEffect(std::string_view name) override { effect(name); }
    void playEffect(std::string_view name, Playback playback) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    static constexpr int channels = 24;

    // A channel's way down to silence once its effect is stopped.
    struct Fading {
        Glide fade{1, 1};
        std::atomic<bool> running = false;  // Cleared on the sound device's thread.
        int speakers = 2;                   // The device's channels, interleaved in its samples.
    };

    Mix_Chunk* effect(std::string_view name);
    static int freeChannel();
    void silenceEverything();
    static void fadeSome(int channel, void* stream, int bytes, void* fading);
    static void fadeEnded(int channel, void* fading);
    static void turnEnded(void* mixer, Uint8* stream, int bytes);

    Resources& resources_;
    Subsystem sound_{SDL_INIT_AUDIO, "no sound"};
    std::string musicFile_;  // Music is decoded as it plays.
    Owned<Mix_Music, Mix_FreeMusic> music_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects_;
    float effectsVolume_ = 1;  // For the effects started from now on.

    // The sound device reads these until it is closed.
    std::array<Fading, channels> fading_;
    int speakers_ = 2;
    MusicVolume musicVolume_{1};  // Walked on the sound device's thread alone.
    std::atomic<float> musicSetting_ = 1;
    std::atomic<bool> musicStarting_ = false;  // Until the device has played the music a turn.
    Glide musicRise_{0, 1};                    // The music's first turn, on the device's thread.
    Limiter limiter_{sampleRate, 2};           // Set for the device's own rate, then used on its thread.
    Glide ending_{1, 1};                       // All that the device plays, once it is ended.
    std::atomic<bool> ended_ = false;
    std::atomic<int> turns_ = 0;
};

}  // namespace engine::sdl
