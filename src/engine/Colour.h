/*
 * Holds a colour as four 8-bit channels, opaque white by default, and can copy it with another
 * alpha.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    // Keep value within 0 to 255: the cast keeps the low eight bits, so 256 would give 0.
    constexpr Colour withAlpha(int value) const { return {red, green, blue, static_cast<std::uint8_t>(value)}; }
};

inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};

}  // namespace engine
