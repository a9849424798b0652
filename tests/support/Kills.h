// Kills the game just after one of its commits, to see what a kill at that moment leaves behind.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "support/Player.h"

namespace game {

// What the saved file in a folder holds, key by key; nothing if there is no file.
using SavedRows = std::map<std::string, std::int64_t>;
SavedRows savedRows(const std::string& folder);

// Starts a game saved in `folder` and plays it up to a step, calls `stepStarts`, and plays the step.
using PlayedStep = std::function<void(const std::string& folder, const std::function<void()>& stepStarts)>;

// Plays the step once, to learn what the file holds before and after it and how many commits it
// makes, and then once for every commit, in a child that is killed just after that commit (and once
// just before the first). Each kill must leave the file as it was before the step or as it is after
// it. `afterKill` may then look further at the folder that the kill left.
void expectSavedWhole(Player& player, const PlayedStep& play,
                      const std::function<void(const std::string& folder)>& afterKill = {});

}  // namespace game
