// The play of a level: tiles fly into the panel, three alike vanish, and the level is won or lost.
// The panel's contents change at once; the tiles follow, and are judged when they have landed. The
// tile that clears the board or leaves the panel stuck settles the level as it leaves, so nothing
// can undo the result while it is still in the air.
#pragma once

#include <functional>

#include "tile/Board.h"
#include "tile/Panel.h"

namespace game {

class Matching : public engine::Node {
public:
    struct Events {
        std::function<void()> tileSent;
        std::function<void()> won;   // Once.
        std::function<void()> lost;  // Once, and again only after `resume`.
    };

    Matching(Board& board, Events events) : board_(board), events_(std::move(events)) {}

    const Panel& panel() const { return panel_; }
    // From the moment the level is settled, before it is announced.
    bool isDecided() const { return isDecided_; }
    // Plays on after a loss, once the panel has room again.
    void resume() { isDecided_ = isAnnounced_ = false; }

    // False, and the tile stays where it is, if the panel is full.
    bool TileGoPosition(Tile& tile, float moveDuration);
    // Sends the tile in the lowest occupied slot home. False if there is none.
    bool sendLastBack();

private:
    void slideRestingTiles();
    void PanelArrange();
    void TileCheckCondition();
    void CheckLevelComplete();
    void announce(const std::function<void()>& result);

    Board& board_;
    Events events_;
    Panel panel_;
    bool isDecided_ = false;
    bool isAnnounced_ = false;
};

}  // namespace game
