// Brings a sound down to silence over a number of sample frames, a little of it at each turn of
// the sound device. Cutting a sound off at a loud sample leaves a step that the speaker clicks on;
// a straight fade over a few milliseconds leaves none.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace engine::sdl {

class FadeOut {
public:
    explicit FadeOut(int frames) : frames_(std::max(frames, 1)) {}

    void restart() { done_ = 0; }

    // Samples of interleaved channels, the next ones after those given last time.
    void apply(std::span<std::int16_t> samples, int channels) {
        for (std::size_t first = 0; first < samples.size(); first += channels) {
            const int left = std::max(frames_ - done_, 0);
            for (std::size_t i = first; i < std::min(first + channels, samples.size()); ++i) {
                samples[i] = static_cast<std::int16_t>(samples[i] * left / frames_);
            }
            done_ = std::min(done_ + 1, frames_);
        }
    }

private:
    int frames_;
    int done_ = 0;
};

}  // namespace engine::sdl
