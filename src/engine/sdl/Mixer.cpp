#include "engine/sdl/Mixer.h"

#include <cmath>
#include <cstdint>

namespace engine::sdl {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int anyChannel = -1;
constexpr int forever = -1;
constexpr int fadeMilliseconds = 10;
// A faded channel goes on playing silence until it is halted. Halting it well after the fade
// leaves the sound device time to ask for the fade first.
constexpr int haltMilliseconds = fadeMilliseconds + 200;

int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<Audio> Mixer::openOrSilent(Resources& resources) {
    try {
        const Hush hush;
        return std::make_unique<Mixer>(resources);
    } catch (const std::runtime_error&) {
        return std::make_unique<Audio>();
    }
}

Mixer::Mixer(Resources& resources) : resources_(resources) {
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) != 0) fail("no sound device");
    Mix_AllocateChannels(channels);
    int rate = sampleRate;
    Uint16 format = 0;
    int speakers = 2;
    Mix_QuerySpec(&rate, &format, &speakers);
    for (auto& fading : fading_) {
        fading.fade = FadeOut(rate * fadeMilliseconds / 1000);
        fading.speakers = speakers;
    }
}

Mixer::~Mixer() {
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::playMusic(std::string_view name) {
    music_.reset();
    musicFile_ = resources_.read(name);
    const Hush hush;
    music_.reset(Mix_LoadMUSType_RW(streamOver(musicFile_), MUS_MP3, SDL_TRUE));
    if (!music_ || Mix_PlayMusic(music_.get(), forever) != 0) throw ResourceError(name, SDL_GetError());
}

void Mixer::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

Mix_Chunk* Mixer::effect(std::string_view name) {
    if (const auto found = effects_.find(name); found != effects_.end()) return found->second.get();
    const std::string file = resources_.read(name);
    const Hush hush;
    Owned<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV_RW(streamOver(file), SDL_TRUE));
    if (!chunk) throw ResourceError(name, SDL_GetError());
    return effects_.emplace(name, std::move(chunk)).first->second.get();
}

void Mixer::playEffect(std::string_view name, Playback playback) {
    Mix_PlayChannel(anyChannel, effect(name), playback == Playback::Looped ? forever : 0);
}

// Every playing channel is faded, once, and halted when the fade is long over. A channel that ends
// of itself loses its effects, so one that ended just as its fade was being set up would keep the
// fade for the next sound played on it; that fade is taken away at once.
void Mixer::stopAllEffects() {
    for (int channel = 0; channel < channels; ++channel) {
        Fading& fading = fading_[channel];
        if (Mix_Playing(channel) == 0 || fading.running) continue;
        fading.fade.restart();
        fading.running = true;
        Mix_RegisterEffect(channel, fadeSome, fadeEnded, &fading);
        if (Mix_Playing(channel) == 0) {
            Mix_UnregisterEffect(channel, fadeSome);
        } else {
            Mix_ExpireChannel(channel, haltMilliseconds);
        }
    }
}

// The device's samples are 16-bit, as the mixer was opened without leave to change that.
void Mixer::fadeSome(int /*channel*/, void* stream, int bytes, void* fading) {
    auto* channel = static_cast<Fading*>(fading);
    const std::size_t samples = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    channel->fade.apply({static_cast<std::int16_t*>(stream), samples}, channel->speakers);
}

void Mixer::fadeEnded(int /*channel*/, void* fading) { static_cast<Fading*>(fading)->running = false; }

void Mixer::setEffectsVolume(float volume) { Mix_Volume(anyChannel, mixerVolume(volume)); }

}  // namespace engine::sdl
