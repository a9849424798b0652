/*
 * Keeps the slots in order from the top, with kind 0 for an empty one. `insert` puts tiles of a
 * kind together, which lets `firstMatch` look only at neighbours. Taking tiles leaves gaps, and
 * they stay until `closeUp`.
 */
#include "tile/Panel.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace game {

int Panel::freeSlots() const { return static_cast<int>(std::ranges::count_if(slots_, &Slot::isEmpty)); }

// The arrival's kind must not be 0, which would be taken for an empty slot.
std::optional<int> Panel::insert(Slot arrival) {
    if (isFull()) return std::nullopt;
    // Just after a match the room can be in the middle, and the last tile must not be pushed out.
    if (!slots_.back().isEmpty()) closeUp();

    const auto lastAlike =
        std::find_if(slots_.rbegin(), slots_.rend(), [&](Slot slot) { return slot.kind == arrival.kind; });
    const bool hasAlike = lastAlike != slots_.rend();
    // `base()` is the slot after the last alike. A 4 that arrives at 4, 4, 7 goes to index 2 and
    // pushes the 7 to index 3.
    const auto place = hasAlike ? lastAlike.base() : std::ranges::find_if(slots_, &Slot::isEmpty);
    if (hasAlike) std::shift_right(place, slots_.end(), 1);
    *place = arrival;
    return static_cast<int>(std::distance(slots_.begin(), place));
}

void Panel::closeUp() {
    // `remove_if` keeps the order but leaves old values at the end, so the tail is emptied.
    std::fill(std::remove_if(slots_.begin(), slots_.end(), std::mem_fn(&Slot::isEmpty)), slots_.end(), Slot{});
}

std::optional<int> Panel::firstMatch() const {
    for (int first = 0; first + matchSize <= slotCount; ++first) {
        const auto run = std::span(slots_).subspan(first, matchSize);
        // Three empty slots are alike too, hence the first test.
        if (!run[0].isEmpty() && run[1].kind == run[0].kind && run[2].kind == run[0].kind) return first;
    }
    return std::nullopt;
}

std::optional<std::array<int, Panel::matchSize>> Panel::takeMatch() {
    const auto first = firstMatch();
    if (!first) return std::nullopt;
    const auto run = std::span(slots_).subspan(*first, matchSize);
    // Copied first, because `run` is a view of the slots about to be emptied.
    const std::array tiles{run[0].tile, run[1].tile, run[2].tile};
    std::ranges::fill(run, Slot{});
    return tiles;
}

std::optional<int> Panel::takeLast() {
    const auto last = std::find_if_not(slots_.rbegin(), slots_.rend(), [](Slot slot) { return slot.isEmpty(); });
    if (last == slots_.rend()) return std::nullopt;
    return std::exchange(*last, Slot{}).tile;
}

}  // namespace game
