#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/sdl/Limiter.h"

namespace game {
namespace {

using engine::sdl::Limiter;

constexpr int rate = 44100;
constexpr int channels = 2;

struct Stretch {
    float seconds;
    float height;
};

// A tone in both channels, left and right of opposite signs, stretch after stretch.
std::vector<float> tone(const std::vector<Stretch>& stretches) {
    std::vector<float> samples;
    int frame = 0;
    for (const auto [seconds, height] : stretches) {
        for (int end = frame + static_cast<int>(seconds * rate); frame < end; ++frame) {
            const auto wave = static_cast<float>(std::sin(2 * std::numbers::pi * 440 * frame / rate));
            samples.insert(samples.end(), {height * wave, -height * wave});
        }
    }
    return samples;
}

// The samples limited in pieces of the given frames, as a device that asks for so many at a time.
std::vector<float> limitedInPieces(std::vector<float> samples, const std::vector<int>& pieces) {
    Limiter limiter(rate, channels);
    std::size_t start = 0;
    for (std::size_t piece = 0; start < samples.size(); ++piece) {
        const std::size_t length =
            std::min(2 * static_cast<std::size_t>(pieces[piece % pieces.size()]), samples.size() - start);
        limiter.apply(std::span(samples).subspan(start, length));
        start += length;
    }
    return samples;
}

const std::vector<std::vector<int>> ways = {{1024}, {1}, {333, 1024, 7}, {4096}};

// A quiet tone, a burst three times full scale that starts on a turn of 1024 frames, and the tone
// again. The burst is held under the ceiling and still loud, the gain never jumps, and the quiet
// tone after it is soon back to within half a decibel, and then to the sample.
TEST(Limiting, ALoudBurstIsHeldUnderTheCeilingAndLetGo) {
    constexpr float quiet = 0.3f;
    const float before = 1024.0f * 20 / rate;
    const std::vector<float> sound = tone({{before, quiet}, {0.3f, 3.0f}, {1.0f, quiet}});
    const std::vector<float> heard = limitedInPieces(sound, ways.front());
    const int late = Limiter(rate, channels).latency();
    ASSERT_GT(late, 0);
    const auto soundAt = [&](int frame) {
        return frame >= late ? sound[2 * static_cast<std::size_t>(frame - late)] : 0;
    };

    const int burst = static_cast<int>(before * rate) + late, after = burst + static_cast<int>(0.3f * rate);
    float gain = 1;
    int measured = 0;  // The last frame whose gain could be told.
    float loudest = 0;
    for (int frame = 0; frame < static_cast<int>(heard.size()) / 2; ++frame) {
        const float left = heard[2 * static_cast<std::size_t>(frame)];
        ASSERT_LE(std::abs(left), Limiter::ceiling) << frame;
        ASSERT_EQ(heard[2 * static_cast<std::size_t>(frame) + 1], -left) << frame;
        if (frame < burst - late || frame >= after + rate / 2) {
            ASSERT_EQ(left, soundAt(frame)) << frame;
        }
        if (frame >= burst && frame < after) loudest = std::max(loudest, std::abs(left));
        if (std::abs(soundAt(frame)) < 0.1f) continue;
        const float now = left / soundAt(frame);
        ASSERT_LE(std::abs(now - gain), static_cast<float>(frame - measured) / static_cast<float>(late)) << frame;
        gain = now;
        measured = frame;
        if (frame >= after + rate * 3 * Limiter::releaseMilliseconds / 1000) {
            ASSERT_GE(20 * std::log10(gain), -0.5f) << frame - after << " frames after";
        }
    }
    EXPECT_GE(loudest, 0.99f * Limiter::ceiling);
    for (const std::vector<int>& pieces : ways) {
        EXPECT_EQ(limitedInPieces(sound, pieces), heard) << testing::PrintToString(pieces);
    }
}

// A mix that stays under the ceiling is only delayed.
TEST(Limiting, WhatStaysUnderTheCeilingPassesAsItIs) {
    const std::vector<float> sound = tone({{0.1f, 0.2f}, {0.2f, Limiter::ceiling}, {0.1f, 0.5f}});
    const auto late = 2 * static_cast<std::size_t>(Limiter(rate, channels).latency());
    for (const std::vector<int>& pieces : ways) {
        const std::vector<float> heard = limitedInPieces(sound, pieces);
        EXPECT_THAT(std::vector(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(late)), testing::Each(0));
        EXPECT_TRUE(std::equal(sound.begin(), sound.end() - static_cast<std::ptrdiff_t>(late),
                               heard.begin() + static_cast<std::ptrdiff_t>(late)))
            << testing::PrintToString(pieces);
    }
}

}  // namespace
}  // namespace game
