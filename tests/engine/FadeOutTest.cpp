#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/sdl/FadeOut.h"

using namespace engine;

namespace game {
namespace {

using engine::sdl::FadeOut;

constexpr int frames = 441;  // 10 ms at 44.1 kHz.
constexpr std::int16_t loud = 30000;

// A loud stereo sound, left and right of opposite signs, faded in pieces of the given frames.
std::vector<std::int16_t> fadedInPieces(const std::vector<int>& pieces) {
    std::vector<std::int16_t> samples;
    for (int piece : pieces) {
        for (int i = 0; i < piece; ++i) samples.insert(samples.end(), {loud, static_cast<std::int16_t>(-loud)});
    }
    FadeOut fade(frames);
    std::size_t start = 0;
    for (int piece : pieces) {
        const auto length = 2 * static_cast<std::size_t>(piece);
        fade.apply(std::span(samples).subspan(start, length), 2);
        start += length;
    }
    return samples;
}

// However the device splits its requests, the sound falls evenly from its full height to nothing,
// in both channels alike, and stays silent.
TEST(FadingOut, FallsInSmallEqualStepsToSilenceHoweverTheDeviceAsks) {
    const std::vector<std::int16_t> whole = fadedInPieces({1200});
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
        EXPECT_EQ(fadedInPieces(pieces), whole) << testing::PrintToString(pieces);
    }
}

TEST(FadingOut, StartsAgainFromFullHeight) {
    FadeOut fade(frames);
    std::vector<std::int16_t> samples(2 * std::size_t{frames}, loud);
    fade.apply(samples, 2);
    std::vector<std::int16_t> again(4, loud);
    fade.apply(again, 2);
    EXPECT_THAT(again, testing::Each(0));
    fade.restart();
    fade.apply(again = std::vector<std::int16_t>(4, loud), 2);
    EXPECT_EQ(again[0], loud);
    EXPECT_EQ(again[1], loud);
    EXPECT_LT(again[2], loud);
}

}  // namespace
}  // namespace game
