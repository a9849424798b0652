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
// Turns of the sound device to wait for at the end: the one under way, the one that fades, and two
// of silence behind it, so that the fade has reached the speaker before the device is closed. A
// device that has stopped asking is not waited for long.
constexpr int turnsToSilence = 4;
constexpr int longestWaitMilliseconds = 300;

int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

std::span<std::int16_t> samplesOf(void* stream, int bytes) {
    return {static_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)};
}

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
    Mix_ReserveChannels(musicChannel + 1);
    int rate = sampleRate;
    Uint16 format = 0;
    int speakers = 2;
    Mix_QuerySpec(&rate, &format, &speakers);
    const int fadeFrames = rate * fadeMilliseconds / 1000;
    for (auto& fading : fading_) {
        fading.fade = Glide(1, fadeFrames);
        fading.speakers = speakers;
    }
    music_.glide = Glide(1, fadeFrames);
    music_.speakers = speakers;
    Mix_SetPostMix(countTurn, &turns_);
}

Mixer::~Mixer() {
    silenceEverything();
    Mix_HaltChannel(anyChannel);
    Mix_SetPostMix(nullptr, nullptr);
    tune_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

// The music is decoded whole, so that it loops on the exact sample and its volume can glide. The
// decoder's chunk holds about twice the memory that the samples fill, so they are copied out of it.
void Mixer::playMusic(std::string_view name) {
    Mix_HaltChannel(musicChannel);
    tune_.reset();
    const Owned<Mix_Chunk, Mix_FreeChunk> decoded = load(name);
    tuneSamples_.assign(decoded->abuf, decoded->abuf + decoded->alen);
    tune_.reset(Mix_QuickLoad_RAW(tuneSamples_.data(), static_cast<Uint32>(tuneSamples_.size())));
    music_.started = false;
    // A channel keeps what is registered on it while it is idle, and loses it when it stops.
    Mix_RegisterEffect(musicChannel, glideMusic, nullptr, &music_);
    if (Mix_PlayChannel(musicChannel, tune_.get(), forever) != musicChannel) {
        throw ResourceError(name, SDL_GetError());
    }
}

Owned<Mix_Chunk, Mix_FreeChunk> Mixer::load(std::string_view name) {
    const std::string file = resources_.read(name);
    const Hush hush;
    Owned<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV_RW(streamOver(file), SDL_TRUE));
    if (!chunk) throw ResourceError(name, SDL_GetError());
    return chunk;
}

Mix_Chunk* Mixer::effect(std::string_view name) {
    if (const auto found = effects_.find(name); found != effects_.end()) return found->second.get();
    return effects_.emplace(name, load(name)).first->second.get();
}

void Mixer::playEffect(std::string_view name, Playback playback) {
    Mix_PlayChannel(anyChannel, effect(name), playback == Playback::Looped ? forever : 0);
}

// Every playing channel is faded, once, and halted when the fade is long over. A channel that ends
// of itself loses its effects, so one that ended just as its fade was being set up would keep the
// fade for the next sound played on it; that fade is taken away at once.
void Mixer::stopAllEffects() {
    for (int channel = musicChannel + 1; channel < channels; ++channel) {
        Fading& fading = fading_[channel];
        if (Mix_Playing(channel) == 0 || fading.running) continue;
        fading.fade.jumpTo(1);
        fading.fade.glideTo(0);
        fading.running = true;
        Mix_RegisterEffect(channel, fadeSome, fadeEnded, &fading);
        if (Mix_Playing(channel) == 0) {
            Mix_UnregisterEffect(channel, fadeSome);
        } else {
            Mix_ExpireChannel(channel, haltMilliseconds);
        }
    }
}

void Mixer::setEffectsVolume(float volume) {
    for (int channel = musicChannel + 1; channel < channels; ++channel) Mix_Volume(channel, mixerVolume(volume));
}

// The music and the effects glide down together, and the device is closed only once it has
// played their way to silence.
void Mixer::silenceEverything() {
    if (Mix_Playing(anyChannel) == 0) return;
    stopAllEffects();
    music_.volume = 0;
    const int start = turns_;
    for (int waited = 0; turns_ - start < turnsToSilence && waited < longestWaitMilliseconds; ++waited) {
        SDL_Delay(1);
    }
}

// The device's samples are 16-bit, as the mixer was opened without leave to change that.
void Mixer::fadeSome(int /*channel*/, void* stream, int bytes, void* fading) {
    auto* channel = static_cast<Fading*>(fading);
    channel->fade.apply(samplesOf(stream, bytes), channel->speakers);
}

void Mixer::fadeEnded(int /*channel*/, void* fading) { static_cast<Fading*>(fading)->running = false; }

// The music starts at the volume set by then, and glides from there to each new setting.
void Mixer::glideMusic(int /*channel*/, void* stream, int bytes, void* music) {
    auto* tune = static_cast<Music*>(music);
    const float volume = tune->volume;
    if (!tune->started) {
        tune->glide.jumpTo(volume);
        tune->started = true;
    } else {
        tune->glide.follow(volume);
    }
    tune->glide.apply(samplesOf(stream, bytes), tune->speakers);
}

void Mixer::countTurn(void* turns, Uint8* /*stream*/, int /*bytes*/) { ++*static_cast<std::atomic<int>*>(turns); }

}  // namespace engine::sdl
