// The objects to find in one stage. Three are named at a time and the rest wait their turn.
#pragma once

#include <array>
#include <optional>

#include "hidden_object/LevelSheet.h"

namespace game {

class Targets {
public:
    static constexpr std::size_t slotCount = 3;

    // Draws `count` different objects of the level; `count` is at least `slotCount`.
    Targets(const LevelSheet& sheet, int count);

    // Empty once the slot's object is found and none is left waiting.
    std::optional<int> inSlot(std::size_t slot) const { return named_.at(slot); }
    std::optional<std::size_t> slotOf(int object) const;
    std::optional<int> highestNamed() const;
    bool areAllFound() const { return !highestNamed(); }

    // The slot's object has been found: the next in line takes its place.
    void replace(std::size_t slot);

private:
    void Check_Arry_DUP(const LevelSheet& sheet);

    std::vector<int> waiting_;
    std::array<std::optional<int>, slotCount> named_;
};

}  // namespace game
