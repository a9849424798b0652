// The first play of level 1: a hand points at each tile in turn, from the top one down, and no
// other tile can be taken.
#pragma once

#include <array>

#include "tile/Board.h"

namespace game {

class Tutorial {
public:
    // Makes each three tiles in the hand's path alike.
    static constexpr std::array dealOrder{4, 5, 1, 8, 7, 9, 3, 2, 6};

    static bool isDue(int level);

    explicit Tutorial(Board& board);

    bool allows(const Tile& tile) const { return tile.number() == pointer_; }
    // The tile that was pointed at has been taken.
    void advance();

private:
    void point();

    Board& board_;
    engine::Sprite* hand_;
    int pointer_ = dealOrder.size();
};

}  // namespace game
