// A level is played in stages, numbered from 1. Each asks for more objects than the one before and
// adds to the level's progress, the more the quicker it was played.
#pragma once

#include <string>

namespace game {

inline constexpr int fullProgress = 100;
// Progress is kept for more levels than the game has.
inline constexpr int savedLevels = 12;

int objectsToFind(int stage);

// May go past `fullProgress`, and then grows no further.
int progressAfterStage(int progress, int stage, int secondsPlayed);

std::string clockText(int secondsPlayed);

}  // namespace game
