/*
 * The stage picks a list of time bands, and the first band that covers the seconds gives the gain.
 * The functions keep no state, so the caller holds the progress and the clock.
 */
#include "hidden_object/StageRules.h"

#include <initializer_list>

namespace game {
namespace {

struct Band {
    int lastSecond;
    int gain;
};

constexpr int firstStageProgress = 20;
constexpr int leastGain = 10;

int gainWithin(int seconds, std::initializer_list<Band> bands) {
    // The first match wins, so bands must be listed with rising `lastSecond`. In stage 2, 31
    // seconds misses 25 and 30 and earns 15 from the 35 band; 41 seconds passes them all and earns
    // `leastGain`.
    for (const Band& band : bands) {
        if (seconds <= band.lastSecond) return band.gain;
    }
    return leastGain;
}

int gainFor(int stage, int seconds) {
    if (stage == 2) return gainWithin(seconds, {{25, 20}, {30, 18}, {35, 15}, {40, 12}});
    if (stage == 3) return gainWithin(seconds, {{35, 20}, {40, 18}, {50, 17}, {55, 16}, {59, 15}});
    if (stage == 4) return gainWithin(seconds, {{40, 20}, {45, 18}, {50, 17}, {55, 16}, {59, 15}});
    if (seconds < 60) return gainWithin(seconds, {{50, 20}, {59, 18}});
    // At 85 seconds the remainder is 25, which earns 12.
    return gainWithin(seconds % 60, {{20, 15}, {30, 12}});  // Every later minute is scored like the second.
}

}  // namespace

int objectsToFind(int stage) {
    switch (stage) {
        case 1: return 4;
        case 2: return 7;
        case 3: return 10;
        case 4: return 12;
        default: return 14;
    }
}

int progressAfterStage(int progress, int stage, int secondsPlayed) {
    // Progress of exactly 100 still takes one more gain; only above it does it stand still.
    if (progress > fullProgress || stage < 1) return progress;
    return stage == 1 ? firstStageProgress : progress + gainFor(stage, secondsPlayed);
}

std::string clockText(int secondsPlayed) {
    if (secondsPlayed == 0) return "00:0";
    const int minutes = secondsPlayed / 60;
    const int seconds = secondsPlayed % 60;
    if (seconds >= 10) return std::to_string(minutes) + ":" + std::to_string(seconds);
    return (minutes < 10 ? "0" : "") + std::to_string(minutes) + ":0" + std::to_string(seconds);
}

}  // namespace game
