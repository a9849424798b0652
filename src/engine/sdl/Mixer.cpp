#include "engine/sdl/Mixer.h"

#include <cmath>
#include <span>

namespace engine::sdl {
namespace {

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

// The mixer's samples are floats, as it was opened without leave to change that.
std::span<float> samplesIn(void* stream, int bytes) {
    return {static_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)};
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

// The mix is made in floats, which SDL adds without cutting them off at full scale, so that the
// limiter sees how far over the sounds go together and can bring the sum back under.
Mixer::Mixer(Resources& resources) : resources_(resources) {
    if (Mix_OpenAudio(sampleRate, AUDIO_F32SYS, 2, turnFrames) != 0) fail("no sound device");
    Mix_AllocateChannels(channels);
    int rate = sampleRate;
    Uint16 format = 0;
    int speakers = 2;
    Mix_QuerySpec(&rate, &format, &speakers);
    const int fadeFrames = rate * fadeMilliseconds / 1000;
    for (auto& fading : fading_) {
        fading.fade = Glide(1, fadeFrames);
        fading.speakers = speakers;
    }
    ending_ = Glide(1, fadeFrames);
    musicRise_ = Glide(0, fadeFrames);
    limiter_ = Limiter(rate, speakers);
    speakers_ = speakers;
    musicVolume_ = MusicVolume(rate * musicGlideMilliseconds / 1000);
    Mix_SetPostMix(turnEnded, this);
}

Mixer::~Mixer() {
    silenceEverything();
    Mix_HaltChannel(anyChannel);
    Mix_SetPostMix(nullptr, nullptr);
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

// The music starts at the volume set by then. Until the device has played a turn of it, a new
// volume is taken at once; after that, the device walks to it.
void Mixer::playMusic(std::string_view name) {
    music_.reset();
    musicFile_ = resources_.read(name);
    const Hush hush;
    music_.reset(Mix_LoadMUSType_RW(streamOver(musicFile_), MUS_MP3, SDL_TRUE));
    if (!music_) throw ResourceError(name, SDL_GetError());
    musicStarting_ = true;
    Mix_VolumeMusic(mixerVolume(musicSetting_));
    if (Mix_PlayMusic(music_.get(), forever) != 0) throw ResourceError(name, SDL_GetError());
}

void Mixer::setMusicVolume(float volume) {
    musicSetting_ = volume;
    if (musicStarting_) Mix_VolumeMusic(mixerVolume(volume));
}

Mix_Chunk* Mixer::effect(std::string_view name) {
    if (const auto found = effects_.find(name); found != effects_.end()) return found->second.get();
    const std::string file = resources_.read(name);
    const Hush hush;
    Owned<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV_RW(streamOver(file), SDL_TRUE));
    if (!chunk) throw ResourceError(name, SDL_GetError());
    return effects_.emplace(name, std::move(chunk)).first->second.get();
}

// An effect plays at the volume set when it starts, so the sound switch's own tap, played just
// before the switch, keeps the old setting. Its channel is given that volume before the effect is
// started on it, as the device may play the effect's first turn at any moment after that.
void Mixer::playEffect(std::string_view name, Playback playback) {
    Mix_Chunk* chunk = effect(name);
    const int channel = freeChannel();
    if (channel == anyChannel) return;
    Mix_Volume(channel, mixerVolume(effectsVolume_));
    Mix_PlayChannel(channel, chunk, playback == Playback::Looped ? forever : 0);
}

// The first that plays nothing, as the mixer itself would choose; a fading channel is still busy.
// Only this thread starts sounds, so a channel found free stays free until one is started on it.
int Mixer::freeChannel() {
    for (int channel = 0; channel < channels; ++channel) {
        if (Mix_Playing(channel) == 0) return channel;
    }
    return anyChannel;
}

// Every playing channel is faded, once, and halted when the fade is long over. A channel that ends
// of itself loses its effects, so one that ended just as its fade was being set up would keep the
// fade for the next sound played on it; that fade is taken away at once.
void Mixer::stopAllEffects() {
    for (int channel = 0; channel < channels; ++channel) {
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

void Mixer::setEffectsVolume(float volume) { effectsVolume_ = volume; }

// The music and the effects go down together, in the 10 ms that a stopped effect takes, and the
// device is closed only once it has played their way to silence. The music's own volume is walked
// too slowly for that, so the glide is applied to all that the device plays, once it is mixed.
void Mixer::silenceEverything() {
    if (Mix_Playing(anyChannel) == 0 && Mix_PlayingMusic() == 0) return;
    ending_.glideTo(0);
    const int start = turns_;
    ended_ = true;
    for (int waited = 0; turns_ - start < turnsToSilence && waited < longestWaitMilliseconds; ++waited) {
        SDL_Delay(1);
    }
}

void Mixer::fadeSome(int /*channel*/, void* stream, int bytes, void* fading) {
    auto* channel = static_cast<Fading*>(fading);
    channel->fade.apply(samplesIn(stream, bytes), channel->speakers);
}

void Mixer::fadeEnded(int /*channel*/, void* fading) { static_cast<Fading*>(fading)->running = false; }

// Called on the device's thread once a turn has been mixed, the music first, so that a new music
// volume is the next turn's. The first turn of the music was played at the volume that was set
// before it, which the walk starts from. The music starts from the first sample of a turn, and
// rises from silence as a stopped effect falls to it; it is started before any effect is played,
// so the rise is the music's alone.
void Mixer::turnEnded(void* mixer, Uint8* stream, int bytes) {
    auto& self = *static_cast<Mixer*>(mixer);
    const std::span<float> samples = samplesIn(stream, bytes);
    const int frames = static_cast<int>(samples.size()) / self.speakers_;
    if (Mix_PlayingMusic() != 0) {
        const bool first = self.musicStarting_.exchange(false);
        if (first) {
            self.musicVolume_.start(self.musicSetting_);
            self.musicRise_.jumpTo(0);
            self.musicRise_.glideTo(1);
            self.musicRise_.apply(samples, self.speakers_);
        }
        const int before = self.musicVolume_.level();
        const int after = self.musicVolume_.turn(self.musicSetting_, frames);
        if (first || after != before) Mix_VolumeMusic(after);
    }
    self.limiter_.apply(samples);
    if (self.ended_) self.ending_.apply(samples, self.speakers_);
    ++self.turns_;
}

}  // namespace engine::sdl
