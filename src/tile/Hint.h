// The hint: it completes a group of three from anywhere on the board, covered tiles included.
#pragma once

#include "tile/Matching.h"

namespace game::hint {

// Completes the topmost group in the panel that there is room for. False if there is none.
bool completeGroup(const Board& board, Matching& matching);

// The same, but an empty panel gets the board's topmost tile and two of its kind.
void CallHintMethod(const Board& board, Matching& matching);

}  // namespace game::hint
