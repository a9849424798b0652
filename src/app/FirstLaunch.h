#pragma once

namespace game {

// Writes each block of starting values that this installation has not had yet, in one commit.
void writeFirstLaunchDefaults();

}  // namespace game
