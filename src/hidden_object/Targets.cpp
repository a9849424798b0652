/*
 * Object numbers are drawn into a queue, rid of repeats and of numbers the level never chooses,
 * then moved from the front into the named slots. Each find refills its slot the same way until
 * the queue runs dry.
 */
#include "hidden_object/Targets.h"

#include "engine/Engine.h"

using namespace engine;

namespace game {

Targets::Targets(const LevelSheet& sheet, int count) {
    for (int i = 0; i < count; ++i) waiting_.push_back(rng().between(1, sheet.objectCount()));
    Check_Arry_DUP(sheet);
    for (std::size_t slot = 0; slot < slotCount; ++slot) replace(slot);
}

void Targets::Check_Arry_DUP(const LevelSheet& sheet) {
    for (auto entry = waiting_.begin(); entry != waiting_.end();) {
        const auto twin = std::find(entry + 1, waiting_.end(), *entry);
        const bool hasTwin = twin != waiting_.end();
        if (!hasTwin && sheet.positionOf(*entry) != neverChosen) {
            ++entry;
            continue;
        }
        int& rejected = hasTwin && sheet.redraw == LevelSheet::Redraw::Later ? *twin : *entry;
        rejected = static_cast<int>(rng().arc4random() % sheet.positions.size()) + 1;
        // The new number may repeat an entry already passed, and the search for a twin only looks
        // ahead, so the scan starts over. It ends only if the level has enough choosable objects
        // for the whole list.
        entry = waiting_.begin();
    }
}

std::optional<std::size_t> Targets::slotOf(int object) const {
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        if (named_.at(slot) == object) return slot;
    }
    return std::nullopt;
}

// An empty optional orders below any number, so the result is empty only when all slots are.
std::optional<int> Targets::highestNamed() const { return std::ranges::max(named_); }

void Targets::replace(std::size_t slot) {
    named_.at(slot).reset();
    if (waiting_.empty()) return;
    named_.at(slot) = waiting_.front();
    waiting_.erase(waiting_.begin());
}

}  // namespace game
