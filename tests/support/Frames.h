// Comparing two drawings of the same frame.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "engine/sdl/Sdl.h"

namespace game {

struct FrameDifference {
    int largest = 0;  // The most that one colour channel of one pixel differs by.
    int pixels = 0;   // Those that differ by more than a rounding.

    friend std::ostream& operator<<(std::ostream& stream, const FrameDifference& difference) {
        return stream << difference.pixels << " pixels differ, by up to " << difference.largest;
    }
};

// Both frames are RGB, of one size.
inline FrameDifference compare(const SDL_Surface& one, const SDL_Surface& other) {
    constexpr int rounding = 2;
    FrameDifference difference;
    for (int y = 0; y < one.h; ++y) {
        const auto* a = static_cast<const Uint8*>(one.pixels) + std::ptrdiff_t{y} * one.pitch;
        const auto* b = static_cast<const Uint8*>(other.pixels) + std::ptrdiff_t{y} * other.pitch;
        for (int x = 0; x < one.w; ++x) {
            int most = 0;
            for (int channel = 0; channel < 3; ++channel, ++a, ++b) most = std::max(most, std::abs(*a - *b));
            difference.largest = std::max(difference.largest, most);
            if (most > rounding) ++difference.pixels;
        }
    }
    return difference;
}

}  // namespace game
