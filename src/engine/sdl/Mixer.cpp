#include "engine/sdl/Mixer.h"

#include <cmath>

namespace engine::sdl {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int channels = 24;
constexpr int anyChannel = -1;
constexpr int forever = -1;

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

void Mixer::stopAllEffects() { Mix_HaltChannel(anyChannel); }

void Mixer::setEffectsVolume(float volume) { Mix_Volume(anyChannel, mixerVolume(volume)); }

}  // namespace engine::sdl
