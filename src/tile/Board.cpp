/*
 * Creates one tile for each home of the layout and answers which are left, alike or covered. A
 * tile's number is its place in `tiles_` plus one and also its depth, so a higher number lies on
 * top. Whoever moves tiles calls `HideBlackImages` afterwards, as the covering is stored in the
 * tiles and not worked out on demand.
 */
#include "tile/Board.h"

#include "tile/Deal.h"

using namespace engine;

namespace game {
namespace {

Vec2 pointAt(Spot spot) { return {static_cast<float>(spot.x), static_cast<float>(spot.y)}; }

// A tile is covered when its centre is under another or no more than one unit from its edge.
bool covers(const Rect& box, Vec2 centre) {
    // The way from the nearest point of the box to the centre, zero inside it. Beside a right edge
    // at 50, a centre at 51 is covered and one at 52 is not.
    const Vec2 gap =
        centre - Vec2{std::clamp(centre.x, box.left, box.right), std::clamp(centre.y, box.bottom, box.top)};
    return gap.x * gap.x + gap.y * gap.y <= 1;
}

}  // namespace

Board::Board(const Level& level, std::span<const int> kinds) : framing_(level.framing) {
    setPosition(pointAt(framing_.boardPosition));
    setScale(framing_.boardScale);
    for (int number = 1; const Spot home : level.layout.homes()) {
        tiles_.push_back(add<Tile>(number, kinds[number - 1], pointAt(home)));
        ++number;
    }
    HideBlackImages();
}

Vec2 Board::slotPosition(int slot) const { return pointAt(framing_.slot(slot)); }

Tile* Board::freeTileAt(Vec2 point) const {
    const auto found =
        std::ranges::find_if(tiles_, [&](Tile* tile) { return tile->isFree() && tile->contains(point); });
    return found == tiles_.end() ? nullptr : *found;
}

std::vector<Tile*> Board::remaining() const {
    std::vector<Tile*> tiles(tiles_.rbegin(), tiles_.rend());
    std::erase_if(tiles, std::not_fn(&Tile::isOnBoard));
    return tiles;
}

std::vector<Tile*> Board::remainingOfKind(int kind) const {
    std::vector<Tile*> tiles = remaining();
    std::erase_if(tiles, [kind](const Tile* tile) { return tile->kind() != kind; });
    return tiles;
}

bool Board::isCleared() const { return std::ranges::none_of(tiles_, &Tile::isOnBoard); }

void Board::HideBlackImages() {
    for (Tile* tile : tiles_) tile->setCovered(false);
    for (const Tile* upper : tiles_) {
        // A tile in motion covers nothing, so one on its way home counts only after it has landed.
        if (!upper->isOnBoard() || upper->isRunningActions()) continue;
        const Rect box = upper->box();
        // Tile 5 is tested against tiles 1 to 4, the ones beneath it.
        for (Tile* lower : std::span(tiles_).first(upper->number() - 1)) {
            if (covers(box, lower->position()) && lower->isOnBoard()) lower->setCovered(true);
        }
    }
}

void Board::ShuffleAllObject() {
    const std::vector<Tile*> tiles = remaining();
    std::vector<int> kinds;
    // All kinds are read before any is set, or some would be overwritten first. Kinds 4, 4, 7 in
    // the order 3, 1, 2 become 7, 4, 4, so the number of each kind stays the same.
    for (const int place : randomOrder(static_cast<int>(tiles.size()))) kinds.push_back(tiles[place - 1]->kind());
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->setKind(kinds[i]);
}

}  // namespace game
