/*
 * A tile enters the panel's data at once and flies after it. When the flight time is over,
 * `PanelArrange` closes the gaps, takes a match and only then looks for a loss, while
 * `CheckLevelComplete` looks for a win. Both results go through `announce`.
 */
#include "tile/Matching.h"

#include <utility>

#include "shell/Screen.h"

using namespace engine;

namespace game {

bool Matching::TileGoPosition(Tile& tile, float moveDuration) {
    const auto slot = panel_.insert({tile.kind(), tile.number()});
    if (!slot) return false;
    tile.leaveBoard(board_.slotPosition(*slot), moveDuration);
    if (board_.isCleared() || panel_.isStuck()) isDecided_ = true;
    slideRestingTiles();
    events_.tileSent();
    // A quick run of taps is judged once, after the last of them.
    scheduleOnce(&Matching::PanelArrange, moveDuration);
    scheduleOnce(&Matching::CheckLevelComplete, moveDuration);
    return true;
}

bool Matching::sendLastBack() {
    const auto number = panel_.takeLast();
    // The covering is worked out on landing, because a moving tile covers nothing.
    if (number) board_.tile(*number).returnHome([this] { board_.HideBlackImages(); });
    return number.has_value();
}

void Matching::slideRestingTiles() {
    for (int place = 0; const Panel::Slot slot : panel_.slots()) {
        if (slot.isEmpty()) continue;
        Tile& tile = board_.tile(slot.tile);
        // A tile in flight is left alone, since a new move would cut its own short; `PanelArrange`
        // settles it later.
        if (!tile.isRunningActions()) tile.moveToSlot(board_.slotPosition(place));
        ++place;
    }
}

void Matching::PanelArrange() {
    board_.HideBlackImages();
    panel_.closeUp();
    for (int place = 0; const Panel::Slot slot : panel_.slots()) {
        if (!slot.isEmpty()) board_.tile(slot.tile).moveToSlot(board_.slotPosition(place++));
    }
    TileCheckCondition();
    // Comes after the match, which may have made room.
    if (panel_.isFull()) announce(events_.lost);
}

void Matching::TileCheckCondition() {
    const auto match = panel_.takeMatch();
    if (!match) return;
    for (const int number : *match) board_.tile(number).vanish();
    run(sequence(delay(Tile::slideTime), soundEffect(sounds::tileMatch)));
    // Closes the gap and looks for another match, until there is none.
    scheduleOnce(&Matching::PanelArrange, 0.2f);
}

void Matching::CheckLevelComplete() {
    if (board_.isCleared()) announce(events_.won);
}

void Matching::announce(const std::function<void()>& result) {
    isDecided_ = true;
    // The flag is set before the call, so `result` may itself call `resume`.
    if (!std::exchange(isAnnounced_, true)) result();
}

}  // namespace game
