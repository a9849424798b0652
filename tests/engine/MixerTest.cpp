// The real mixer, heard through SDL's disk driver, which writes every sample that the sound device
// is given to a file instead of a speaker. The device keeps real time, so these tests wait for it
// to have played what they listen to; nothing is asserted about when.
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "engine/sdl/Hush.h"
#include "engine/sdl/Mixer.h"
#include "support/TempFolder.h"

using namespace engine;

namespace game {
namespace {

using engine::sdl::Mixer;

constexpr std::string_view tap = "tap (4).mp3";
constexpr std::string_view success = "success (4).mp3";
constexpr std::string_view music = "Cleaning_BG_Music.mp3";
constexpr std::size_t speakers = 2;

float decibels(float level) { return 20 * std::log10(level); }

float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The index of the first sample that is not silent, or the size if there is none.
std::size_t firstSound(std::span<const float> samples) {
    return static_cast<std::size_t>(std::ranges::find_if(samples, [](float s) { return s != 0; }) - samples.begin());
}

// Samples in the mixer's format, as floats of full scale 1, left and right interleaved.
std::vector<float> samplesOf(const void* bytes, std::size_t size, Uint16 format) {
    std::vector<float> samples;
    if (format == AUDIO_F32SYS) {
        samples.resize(size / sizeof(float));
        std::memcpy(samples.data(), bytes, samples.size() * sizeof(float));
    } else {
        EXPECT_EQ(format, AUDIO_S16SYS);
        std::vector<std::int16_t> whole(size / sizeof(std::int16_t));
        std::memcpy(whole.data(), bytes, whole.size() * sizeof(std::int16_t));
        for (const std::int16_t sample : whole) samples.push_back(static_cast<float>(sample) / 32768);
    }
    return samples;
}

// A mixer whose sound device is a file.
class Device {
public:
    Device() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder_ / "heard.raw").c_str(), 1);
        {
            const sdl::Hush hush;  // The driver warns that it is no speaker.
            mixer_.emplace(resources_);
        }
        int rate = 0;
        int channels = 0;
        Mix_QuerySpec(&rate, &format_, &channels);
        EXPECT_EQ(static_cast<std::size_t>(channels), speakers);
        Mix_RegisterEffect(MIX_CHANNEL_POST, countTurn, nullptr, &turns_);
    }

    Mixer& mixer() { return *mixer_; }

    // Waits for the device to play so many more turns.
    void play(int turns) {
        const int until = turns_ + turns;
        for (int waited = 0; turns_ < until && waited < longestWaitMilliseconds; ++waited) SDL_Delay(1);
        ASSERT_GE(turns_, until) << "the device stopped playing";
    }
    // Waits until every effect has played to its end. What is played after it is heard from the
    // sample returned on.
    std::size_t playOut() {
        for (int waited = 0; Mix_Playing(-1) != 0 && waited < longestWaitMilliseconds; ++waited) SDL_Delay(1);
        EXPECT_EQ(Mix_Playing(-1), 0) << "the effects did not end";
        play(1);
        return static_cast<std::size_t>(turns_) * Mixer::turnFrames * speakers;
    }

    // Closes the device, which first fades out whatever still plays, and gives all that it played.
    std::vector<float> stop() {
        mixer_.reset();
        std::ifstream file(folder_ / "heard.raw", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        return samplesOf(bytes.data(), bytes.size(), format_);
    }

    // A sound as the mixer decodes it, at full volume.
    std::vector<float> decoded(std::string_view name) {
        const std::string file = resources_.read(name);
        Mix_Chunk* chunk = Mix_LoadWAV_RW(sdl::streamOver(file), SDL_TRUE);
        EXPECT_NE(chunk, nullptr) << name;
        if (chunk == nullptr) return {};
        std::vector<float> samples = samplesOf(chunk->abuf, chunk->alen, format_);
        Mix_FreeChunk(chunk);
        return samples;
    }

private:
    static constexpr int longestWaitMilliseconds = 10000;

    static void countTurn(int /*channel*/, void* /*stream*/, int /*bytes*/, void* turns) {
        ++*static_cast<std::atomic<int>*>(turns);
    }

    TempFolder folder_;
    Resources resources_{MARBLEWICK_RESOURCES};
    std::optional<Mixer> mixer_;
    Uint16 format_ = 0;
    std::atomic<int> turns_ = 0;
};

// How far what was heard strays from the sound, lined up by where each begins, over the sound's
// length; what was heard must last that long.
float strayingFrom(std::span<const float> heard, std::span<const float> sound) {
    const std::size_t start = firstSound(heard) - firstSound(sound);
    if (firstSound(heard) < firstSound(sound) || heard.size() - start < sound.size()) return INFINITY;
    float most = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) most = std::max(most, std::abs(heard[start + i] - sound[i]));
    return most;
}

// The sound switch plays its tap and then sets the effects volume, in one frame. The tap belongs to
// the old setting: heard whole when the sound goes off, and not at all when it comes on. The next
// tap is the new setting's.
TEST(Hearing, AnEffectKeepsTheVolumeThatItStartedAt) {
    struct Case {
        const char* what;
        float before, after;
    };
    constexpr float muted = 0.00001f;
    for (const auto& [what, before, after] : {Case{"off", 1, muted}, Case{"on", muted, 1}}) {
        Device device;
        const std::vector<float> sound = device.decoded(tap);
        device.mixer().setEffectsVolume(before);
        device.mixer().playEffect(tap, Audio::Playback::Once);
        device.mixer().setEffectsVolume(after);
        const std::size_t next = device.playOut();
        device.mixer().playEffect(tap, Audio::Playback::Once);
        device.playOut();
        const std::vector<float> heard = device.stop();
        const auto first = std::span(heard).first(next);
        const auto second = std::span(heard).subspan(next);

        for (const auto& [part, volume] : {std::pair{first, before}, std::pair{second, after}}) {
            if (volume == muted) {
                EXPECT_EQ(peakOf(part), 0) << what << ": heard at " << decibels(peakOf(part)) << " dBFS";
            } else {
                EXPECT_EQ(strayingFrom(part, sound), 0) << what << ": heard at " << decibels(peakOf(part)) << " dBFS";
            }
        }
    }
}

// A broom swept quickly over nine dusts starts nine copies of one sound in one frame. They start
// together and add exactly, which the mix holds below full scale, and still loud.
TEST(Hearing, NineCopiesStartedTogetherStayBelowFullScale) {
    Device device;
    device.mixer().preloadEffect(success);
    for (int copy = 0; copy < 9; ++copy) device.mixer().playEffect(success, Audio::Playback::Once);
    device.playOut();
    const std::vector<float> heard = device.stop();
    const float peak = decibels(peakOf(heard));
    const auto atFullScale = std::ranges::count_if(heard, [](float s) { return std::abs(s) >= 32767.0f / 32768; });
    EXPECT_LE(peak, -0.5f) << atFullScale << " samples at full scale";
    EXPECT_GE(peak, -1.5f);
}

// The music begins as a stopped effect ends, rising from silence in a straight line over 10 ms,
// and is then heard as it was decoded, at its volume.
TEST(Hearing, TheMusicRisesFromSilenceOverTenMilliseconds) {
    Device device;
    const std::vector<float> tune = device.decoded(music);
    device.mixer().setMusicVolume(0.2f);
    device.mixer().playMusic(music);
    device.play(4);
    const std::vector<float> heard = device.stop();

    constexpr std::size_t rise = Mixer::sampleRate / 100;
    constexpr std::size_t length = 4 * rise * speakers;
    constexpr float volume = 26.0f / MIX_MAX_VOLUME;  // The mixer's step nearest to 0.2.
    const auto expected = [&](std::size_t sample, bool rising) {
        const std::size_t frame = sample / speakers;
        const float ramp = rising && frame < rise ? static_cast<float>(frame) / rise : 1.0f;
        return tune[sample] * volume * ramp;
    };
    const auto straying = [&](std::size_t start, std::size_t from, bool rising) {
        float most = 0;
        for (std::size_t i = from; i < length; ++i)
            most = std::max(most, std::abs(heard[start + i] - expected(i, rising)));
        return most;
    };
    // Lined up where the rise is over: the first sounds differ by the first frame's silence.
    constexpr std::size_t slack = 8 * speakers;
    const std::size_t roughly = firstSound(heard) - firstSound(tune);
    ASSERT_GE(roughly, slack);
    ASSERT_LE(roughly + slack + length, heard.size()) << "no music heard";
    std::size_t start = roughly - slack;
    for (std::size_t offset = start; offset <= roughly + slack; offset += speakers) {
        if (straying(offset, 2 * rise * speakers, false) < straying(start, 2 * rise * speakers, false)) start = offset;
    }
    EXPECT_LT(straying(start, 2 * rise * speakers, false), 1e-6f);
    EXPECT_LT(straying(start, 0, true), 1e-6f)
        << "the first sound heard is at " << decibels(std::abs(heard[firstSound(heard)])) << " dBFS";
}

}  // namespace
}  // namespace game
