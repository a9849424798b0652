#include <gmock/gmock.h>

#include <cstdlib>
#include <vector>

#include "engine/sdl/Glide.h"
#include "engine/sdl/Mixer.h"
#include "engine/sdl/MusicVolume.h"

using namespace engine;

namespace game {
namespace {

using engine::sdl::Glide;

constexpr int frames = 441;  // 10 ms at 44.1 kHz.
constexpr float loud = 0.9f;

// A loud stereo sound, left and right of opposite signs.
std::vector<float> loudFrames(int count) {
    std::vector<float> samples;
    for (int i = 0; i < count; ++i) samples.insert(samples.end(), {loud, -loud});
    return samples;
}

// The sound glided in pieces of the given frames, as a device that asks for so many at a time.
std::vector<float> glidedInPieces(Glide glide, const std::vector<int>& pieces) {
    int total = 0;
    for (int piece : pieces) total += piece;
    std::vector<float> samples = loudFrames(total);
    std::size_t start = 0;
    for (int piece : pieces) {
        const auto length = 2 * static_cast<std::size_t>(piece);
        glide.apply(std::span(samples).subspan(start, length), 2);
        start += length;
    }
    return samples;
}

Glide fadingOut() {
    Glide glide(1, frames);
    glide.glideTo(0);
    return glide;
}

// However the device splits its requests, the sound falls evenly from its full height to nothing,
// in both channels alike, and stays silent.
TEST(Gliding, AStoppedSoundFallsInSmallEqualStepsToSilenceHoweverTheDeviceAsks) {
    const std::vector<float> whole = glidedInPieces(fadingOut(), {1200});
    ASSERT_EQ(whole.size(), 2400u);
    EXPECT_EQ(whole[0], loud);
    for (std::size_t frame = 1; frame < 1200; ++frame) {
        const float left = whole[2 * frame], right = whole[2 * frame + 1], before = whole[2 * frame - 2];
        ASSERT_EQ(left, -right) << frame;
        ASSERT_LE(left, before) << frame;
        ASSERT_LE(before - left, loud / frames * 1.001f) << frame;
        if (frame >= frames) {
            ASSERT_EQ(left, 0) << frame;
        }
    }
    EXPECT_GT(whole[2 * std::size_t{frames - 1}], 0);

    for (const std::vector<int>& pieces :
         {std::vector{1, 1199}, std::vector{440, 1, 1, 758}, std::vector{100, 100, 100, 100, 100, 700}}) {
        EXPECT_EQ(glidedInPieces(fadingOut(), pieces), whole) << testing::PrintToString(pieces);
    }
}

TEST(Gliding, AFadeStartsAgainFromFullHeight) {
    Glide fade = fadingOut();
    std::vector<float> samples = loudFrames(frames);
    fade.apply(samples, 2);
    std::vector<float> again = loudFrames(2);
    fade.apply(again, 2);
    EXPECT_THAT(again, testing::Each(0));
    fade.jumpTo(1);
    fade.glideTo(0);
    fade.apply(again = loudFrames(2), 2);
    EXPECT_EQ(again[0], loud);
    EXPECT_EQ(again[1], -loud);
    EXPECT_LT(again[2], loud);
}

// The music is walked to each new setting a turn of the sound device at a time, the decoder taking
// one volume for each turn: a staircase of small steps lasting about a quarter of a second, heard
// as a fade, and turning back from wherever it had got to when the switch is turned back halfway.
TEST(Gliding, TheMusicStepsOnceATurnToEachNewVolumeOverAQuarterOfASecond) {
    using engine::sdl::Mixer;
    using engine::sdl::MusicVolume;
    constexpr float on = 0.2f;
    constexpr int onLevel = 26;  // 0.2 of MIX_MAX_VOLUME.
    constexpr int glide = Mixer::sampleRate * Mixer::musicGlideMilliseconds / 1000;
    struct Stretch {
        float setting;
        int turns;
    };
    struct Case {
        const char* what;
        float startingAt;
        std::vector<Stretch> switches;
        int turnFrames = Mixer::turnFrames;
    };
    for (const Case& test : {
             Case{"off", on, {{0, 16}}},
             Case{"on", 0, {{on, 16}}},
             Case{"off, and on again halfway", on, {{0, 5}, {on, 16}}},
             Case{"off, on and off within a turn each", on, {{0, 1}, {on, 1}, {0, 16}}},
             Case{"off, on a device that asks for more at a time", on, {{0, 6}}, 4096},
             Case{"on, on a device that asks for odd amounts", 0, {{on, 50}}, 333},
         }) {
        MusicVolume volume(glide);
        const int steepest = (onLevel * test.turnFrames + glide - 1) / glide;
        int level = volume.start(test.startingAt);
        EXPECT_EQ(level, test.startingAt == 0 ? 0 : onLevel) << test.what;
        for (const auto [setting, turns] : test.switches) {
            const int target = setting == 0 ? 0 : onLevel;
            int framesOnTheWay = 0;
            for (int turn = 0; turn < turns; ++turn) {
                const int next = volume.turn(setting, test.turnFrames);
                ASSERT_LE(std::abs(next - level), steepest) << test.what << ", turn " << turn;
                ASSERT_LE(std::abs(next - target), std::abs(level - target)) << test.what << ", turn " << turn;
                if (next != target) framesOnTheWay += test.turnFrames;
                level = next;
            }
            if (turns * test.turnFrames > glide) {
                EXPECT_EQ(level, target) << test.what;
                EXPECT_LE(framesOnTheWay, glide) << test.what;
                EXPECT_GE(framesOnTheWay, glide * 9 / 10 - test.turnFrames) << test.what << ": a fade, not a cut";
            }
        }
    }
}

}  // namespace
}  // namespace game
