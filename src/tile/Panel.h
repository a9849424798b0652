// The rules of the seven-slot panel: where a tile goes, what vanishes and when there is no room.
// It holds numbers only; the board moves the tiles to match.
#pragma once

#include <array>
#include <optional>
#include <span>

namespace game {

class Panel {
public:
    static constexpr int slotCount = 7;
    static constexpr int matchSize = 3;

    struct Slot {
        int kind = 0;
        int tile = 0;

        bool isEmpty() const { return kind == 0; }
    };

    // From the top. A match leaves a gap until the next `closeUp`.
    std::span<const Slot, slotCount> slots() const { return slots_; }
    int freeSlots() const;
    bool isFull() const { return freeSlots() == 0; }
    bool isEmpty() const { return freeSlots() == slotCount; }
    // Full with no three alike to take: nothing that lands can be matched, so the level is lost.
    bool isStuck() const { return isFull() && !firstMatch(); }

    // Puts a tile below the last of its kind, or else in the first empty slot, and returns the
    // slot's index. A full panel takes nothing.
    std::optional<int> insert(Slot arrival);

    void closeUp();

    // Empties the topmost three alike in a row, and returns their tiles.
    std::optional<std::array<int, matchSize>> takeMatch();

    // Empties the lowest occupied slot, and returns its tile.
    std::optional<int> takeLast();

private:
    // The first slot of the topmost three alike in a row.
    std::optional<int> firstMatch() const;

    std::array<Slot, slotCount> slots_{};
};

}  // namespace game
