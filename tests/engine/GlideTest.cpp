#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/sdl/Glide.h"

using namespace engine;

namespace game {
namespace {

using engine::sdl::Glide;

constexpr int frames = 441;  // 10 ms at 44.1 kHz.
constexpr std::int16_t loud = 30000;

// A loud stereo sound, left and right of opposite signs.
std::vector<std::int16_t> loudFrames(int count) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < count; ++i) samples.insert(samples.end(), {loud, static_cast<std::int16_t>(-loud)});
    return samples;
}

// The sound glided in pieces of the given frames, as a device that asks for so many at a time.
std::vector<std::int16_t> glidedInPieces(Glide glide, const std::vector<int>& pieces) {
    int total = 0;
    for (int piece : pieces) total += piece;
    std::vector<std::int16_t> samples = loudFrames(total);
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
    const std::vector<std::int16_t> whole = glidedInPieces(fadingOut(), {1200});
    ASSERT_EQ(whole.size(), 2400u);
    EXPECT_EQ(whole[0], loud);
    for (std::size_t frame = 1; frame < 1200; ++frame) {
        const int left = whole[2 * frame], right = whole[2 * frame + 1], before = whole[2 * frame - 2];
        ASSERT_EQ(left, -right) << frame;
        ASSERT_LE(left, before) << frame;
        ASSERT_LE(before - left, loud / frames + 1) << frame;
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
    std::vector<std::int16_t> samples = loudFrames(frames);
    fade.apply(samples, 2);
    std::vector<std::int16_t> again = loudFrames(2);
    fade.apply(again, 2);
    EXPECT_THAT(again, testing::Each(0));
    fade.jumpTo(1);
    fade.glideTo(0);
    fade.apply(again = loudFrames(2), 2);
    EXPECT_EQ(again[0], loud);
    EXPECT_EQ(again[1], -loud);
    EXPECT_LT(again[2], loud);
}

// The music's switch: from its volume to nothing, and back, each as short and as even as the fade
// of a stopped effect, and a change of mind halfway turns back from where the gain had got to.
TEST(Gliding, TheMusicGlidesToEachNewVolumeWithNoStep) {
    constexpr float on = 0.2f;
    const int high = static_cast<int>(loud * on);
    const int step = high / frames + 1;
    struct Case {
        const char* what;
        std::vector<float> settings;  // The volume read at the start of each stretch of `frames` frames.
        std::vector<int> heights;     // The sound's height at the end of each stretch.
    };
    for (const Case& test : {Case{"off", {0, 0}, {0, 0}}, Case{"off and on again", {0, on, on}, {0, high, high}}}) {
        Glide glide(on, frames);
        std::vector<std::int16_t> heard;
        for (float setting : test.settings) {
            glide.follow(setting);
            std::vector<std::int16_t> stretch = loudFrames(frames);
            glide.apply(stretch, 2);
            heard.insert(heard.end(), stretch.begin(), stretch.end());
        }
        EXPECT_EQ(heard[0], high) << test.what;
        for (std::size_t frame = 1; frame < heard.size() / 2; ++frame) {
            ASSERT_EQ(heard[2 * frame], -heard[2 * frame + 1]) << test.what << frame;
            ASSERT_LE(std::abs(heard[2 * frame] - heard[2 * frame - 2]), step) << test.what << frame;
        }
        for (std::size_t stretch = 0; stretch < test.heights.size(); ++stretch) {
            EXPECT_NEAR(heard[2 * ((stretch + 1) * frames - 1)], test.heights[stretch], step) << test.what << stretch;
        }
    }

    Glide glide(on, frames);
    glide.follow(0);
    std::vector<std::int16_t> half = loudFrames(frames / 2);
    glide.apply(half, 2);
    const float halfway = glide.gain();
    EXPECT_NEAR(halfway, on / 2, on / frames);
    glide.follow(on);
    glide.follow(on);
    EXPECT_FLOAT_EQ(glide.gain(), halfway);
    std::vector<std::int16_t> back = loudFrames(frames);
    glide.apply(back, 2);
    EXPECT_NEAR(back[0], loud * halfway, 1);
    EXPECT_TRUE(glide.settled());
    EXPECT_FLOAT_EQ(glide.gain(), on);
}

}  // namespace
}  // namespace game
