#include "engine/sdl/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// The gain rises back as if towards a little more than full, so that it comes to full in the end
// rather than creeping ever closer to it.
constexpr float releasedGain = 1.01f;

}  // namespace

Limiter::Limiter(int rate, int channels)
    : channels_(std::max(channels, 1)),
      lookAhead_(std::max(rate * lookAheadMilliseconds / 1000, 1)),
      release_(1 - std::exp(-1000.0f / static_cast<float>(rate * releaseMilliseconds))),
      waiting_(static_cast<std::size_t>(lookAhead_ * channels_), 0.0f),
      allowed_(static_cast<std::size_t>(lookAhead_ + 1), 1.0f) {}

float Limiter::allowedFor(std::span<const float> frame) const {
    float loudest = 0;
    for (const float sample : frame) loudest = std::max(loudest, std::abs(sample));
    // A hair under, as the product may round up.
    return loudest > ceiling ? ceiling / loudest * (1 - 1e-6f) : 1.0f;
}

// A frame `ahead` frames after the oldest asks for no more than its own gain plus a straight way up
// from it, reaching full gain as far back as the look-ahead reaches.
float Limiter::bound() const {
    const std::size_t slots = allowed_.size();
    float lowest = 1;
    for (std::size_t ahead = 0; ahead < slots; ++ahead) {
        const float allowed = allowed_[(frame_ + ahead) % slots];
        if (allowed == 1) continue;
        const float way = static_cast<float>(ahead) / static_cast<float>(lookAhead_);
        lowest = std::min(lowest, allowed + (1 - allowed) * way);
    }
    return lowest;
}

void Limiter::apply(std::span<float> samples) {
    const auto channels = static_cast<std::size_t>(channels_);
    for (std::size_t first = 0; first + channels <= samples.size(); first += channels) {
        const std::span<float> frame = samples.subspan(first, channels);
        const std::size_t in = frame_++;
        float& allowed = allowed_[in % allowed_.size()];
        loudFrames_ -= allowed < 1 ? 1 : 0;
        allowed = allowedFor(frame);
        loudFrames_ += allowed < 1 ? 1 : 0;
        gain_ = std::min({gain_ + (releasedGain - gain_) * release_, 1.0f, loudFrames_ > 0 ? bound() : 1.0f});
        // The frame in takes the place of the oldest one waiting, which goes out.
        const std::span<float> oldest(waiting_.data() + (in % static_cast<std::size_t>(lookAhead_)) * channels,
                                      channels);
        for (std::size_t i = 0; i < channels; ++i) std::swap(frame[i], oldest[i]);
        for (float& sample : frame) sample *= gain_;
    }
}

}  // namespace engine::sdl
