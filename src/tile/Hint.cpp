/*
 * Looks in the panel for a group that can be completed, then sends the tiles it lacks through
 * `Matching`, like tapped ones. Room and partners are both checked before the first tile leaves,
 * so no group is left half fetched.
 */
#include "tile/Hint.h"

namespace game::hint {
namespace {

constexpr float flightTime = 0.7f;

// Fetches the tiles that a group lacks, and makes the whole group glow.
void CallHint2Method(Matching& matching, std::span<Tile* const> waiting, std::span<Tile* const> partners) {
    for (Tile* tile : waiting) tile->highlight();
    for (Tile* tile : partners) {
        tile->highlight();
        matching.TileGoPosition(*tile, flightTime);
    }
}

void fetchWholeGroup(const Board& board, Matching& matching) {
    if (board.isCleared()) return;
    const std::vector<Tile*> alike = board.remainingOfKind(board.remaining().front()->kind());
    // Each arrival goes below the last of its kind, so the topmost tile, sent last, ends up lowest
    // of the three. `at` throws if fewer than three are left.
    for (const int depth : {1, 2, 0}) matching.TileGoPosition(*alike.at(depth), flightTime);
}

}  // namespace

bool completeGroup(const Board& board, Matching& matching) {
    const auto slots = matching.panel().slots();
    for (int first = 0; first + Panel::matchSize <= Panel::slotCount; ++first) {
        const auto [kind, number] = slots[first];
        if (slots[first].isEmpty()) continue;
        std::vector<Tile*> waiting{&board.tile(number)};
        if (slots[first + 1].kind == kind) waiting.push_back(&board.tile(slots[first + 1].tile));

        const auto needed = Panel::matchSize - std::ssize(waiting);
        const std::vector<Tile*> partners = board.remainingOfKind(kind);
        // A single tile needs two more: with one slot free it is passed over, and a pair further
        // down can still be completed.
        if (needed > matching.panel().freeSlots() || needed > std::ssize(partners)) continue;
        CallHint2Method(matching, waiting, std::span(partners).first(needed));
        return true;
    }
    return false;
}

void CallHintMethod(const Board& board, Matching& matching) {
    if (matching.panel().isEmpty()) return fetchWholeGroup(board, matching);
    completeGroup(board, matching);
}

}  // namespace game::hint
