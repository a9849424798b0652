// A level's tiles, and which of them lie under which. Tiles stay its children in the panel too.
#pragma once

#include <span>
#include <vector>

#include "tile/Tile.h"
#include "tile/layouts/Levels.h"

namespace game {

class Board : public engine::Node {
public:
    Board(const Level& level, std::span<const int> kinds);

    Tile& tile(int number) const { return *tiles_.at(number - 1); }
    engine::Vec2 slotPosition(int slot) const;

    // Where two free tiles overlap, the lower one.
    Tile* freeTileAt(engine::Vec2 point) const;
    // Covered or not, the topmost first.
    std::vector<Tile*> remaining() const;
    std::vector<Tile*> remainingOfKind(int kind) const;
    bool isCleared() const;

    // Works out afresh which tiles are covered.
    void HideBlackImages();
    // Deals the kinds that are still on the board out again among the same tiles.
    void ShuffleAllObject();

private:
    Framing framing_;
    std::vector<Tile*> tiles_;
};

}  // namespace game
