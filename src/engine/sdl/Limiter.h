// Holds the whole mix below full scale. Effects that start together add exactly, so a few copies of
// one loud sound, or a loud sound over the music, can sum past what the device can play, where the
// tops of the waves would be cut flat and crackle. Where the mix would go over the ceiling, all of
// it is turned down just enough: the gain glides down over the short look-ahead before the loud
// sample, which it sees coming, and back up over some tens of milliseconds after it. A mix that
// stays under the ceiling passes sample for sample, only later by the look-ahead.
#pragma once

#include <span>
#include <vector>

namespace engine::sdl {

class Limiter {
public:
    static constexpr float ceiling = 0.944f;  // Half a decibel below full scale.
    static constexpr int lookAheadMilliseconds = 2;
    static constexpr int releaseMilliseconds = 50;

    Limiter(int rate, int channels);

    // Samples of interleaved channels, the next ones after those given last time. Each comes out
    // `latency()` frames later than it went in.
    void apply(std::span<float> samples);
    int latency() const { return lookAhead_; }

private:
    // The gain that one frame allows: the loudest of its channels comes out at the ceiling.
    float allowedFor(std::span<const float> frame) const;
    // The lowest gain that the frames waiting allow the oldest one, each loud frame asking for the
    // gain to be on its way down to it.
    float bound() const;

    int channels_;
    int lookAhead_;
    float release_;               // The share of the way back to full gain made in one frame.
    std::vector<float> waiting_;  // The last `lookAhead_` frames in, a ring of interleaved samples.
    std::vector<float> allowed_;  // The gain allowed by each of the last `lookAhead_ + 1` frames in.
    int loudFrames_ = 0;          // Those of them that allow less than full gain.
    std::size_t frame_ = 0;       // Frames taken in so far.
    float gain_ = 1;
};

}  // namespace engine::sdl
