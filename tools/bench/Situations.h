// The heaviest moments of the game, and how to get a harness into each.
#pragma once

#include <functional>

#include "harness/Harness.h"

namespace game {

struct Situation {
    std::string name;
    std::string screen;
    std::function<void(Harness&)> prepare = [](Harness&) {};               // Once the screen takes input.
    std::function<void(Harness&, int frame)> play = [](Harness&, int) {};  // The finger's part in a frame.
};

const std::vector<Situation>& situations();

// Saves the progress that the situations need, and runs on to the loading screen that precedes them.
void setUpProgress(Harness& harness);
void reach(Harness& harness, const Situation& situation);

}  // namespace game
