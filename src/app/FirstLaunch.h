#pragma once

namespace game {

// Writes each block of starting values that this installation has not had yet.
void writeFirstLaunchDefaults();

}  // namespace game
