// A gain that moves to each new setting in a straight line over a fixed number of sample frames,
// a little at each turn of the sound device. A sound cut off, or turned down, at a loud sample
// leaves a step that the speaker clicks on; a straight glide over a few milliseconds leaves none.
// A stopped effect glides from full height to silence, the music rises from silence when it starts,
// and at the end everything the device plays falls to silence.
#pragma once

#include <algorithm>
#include <span>

namespace engine::sdl {

class Glide {
public:
    Glide(float gain, int frames) : from_(gain), to_(gain), frames_(std::max(frames, 1)), done_(frames_) {}

    // From wherever the gain is now, so that a change of mind halfway leaves no step either.
    void glideTo(float target) {
        from_ = gain();
        to_ = target;
        done_ = 0;
    }
    // A setting read afresh at each turn: a new one is glided to, and one already on its way to is
    // left to arrive.
    void follow(float setting) {
        if (setting != to_) glideTo(setting);
    }
    void jumpTo(float gain) {
        from_ = to_ = gain;
        done_ = frames_;
    }

    float gain() const {
        if (settled()) return to_;
        return from_ + (to_ - from_) * static_cast<float>(done_) / static_cast<float>(frames_);
    }
    bool settled() const { return done_ == frames_; }

    // Moves on by so many frames, for a sound whose gain is applied elsewhere.
    void advance(int frames) { done_ = std::min(done_ + std::max(frames, 0), frames_); }

    // Samples of interleaved channels, the next ones after those given last time.
    void apply(std::span<float> samples, int channels) {
        for (std::size_t first = 0; first < samples.size(); first += channels) {
            const float gain = this->gain();
            for (std::size_t i = first; i < std::min(first + channels, samples.size()); ++i) samples[i] *= gain;
            done_ = std::min(done_ + 1, frames_);
        }
    }

private:
    float from_;
    float to_;
    int frames_;
    int done_;
};

}  // namespace engine::sdl
