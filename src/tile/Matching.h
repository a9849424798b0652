// The play of a level: tiles fly into the panel, three alike vanish, and the level is won or lost.
// The panel's contents change at once; the tiles follow, and are judged when they have landed.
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
    bool isDecided() const { return decided_; }
    void resume() { decided_ = false; }

    // False, and the tile stays where it is, if the panel is full.
    bool TileGoPosition(Tile& tile, float moveDuration);
    // Sends the tile in the lowest occupied slot home. False if there is none.
    bool sendLastBack();

private:
    void slideRestingTiles();
    void PanelArrange();
    void TileCheckCondition();
    void CheckLevelComplete();
    void decide(const std::function<void()>& announce);

    Board& board_;
    Events events_;
    Panel panel_;
    bool decided_ = false;
};

}  // namespace game
