// Plays the tile mode by touches, and reads the board and the panel from what is on the screen.
#pragma once

#include "app/Keys.h"
#include "support/Player.h"
#include "tile/Tile.h"
#include "tile/layouts/Levels.h"

namespace game {

class TilePlayer : public Player {
protected:
    static constexpr std::string_view hintButton = "CPA_PA_Hint2.png";
    static constexpr std::string_view undoButton = "CPA_PA_Undo.png";
    static constexpr std::string_view shuffleButton = "CPA_PA_Shuffle.png";
    static constexpr std::string_view watchButton = "Tile_WatchAdsBtn.png";
    static constexpr std::string_view closeButton = "LCS_Close.png";
    static constexpr std::string_view claimButton = "Tile_LCS_Claim.png";
    static constexpr std::string_view nextButton = "Tile_LCS_Next.png";

    // Opens the play area on that level, with whatever else has been saved.
    void enter(int level);
    // The same for a player who has seen the tutorial and has every booster.
    void play(int level);
    void waitForPopup(const std::string& className);
    void waitForNewBoard();
    // Waits for a popup's button to have grown, and taps it.
    void choose(std::string_view button);
    void watchVideo();

    static int saved(std::string_view key) { return engine::store().getInt(key); }

    static std::vector<Tile*> tiles();  // By number.
    static Tile& tile(int number) { return *tiles().at(number - 1); }
    static std::vector<int> freeTiles();
    static std::vector<int> highlightedTiles();
    // The numbers of the tiles that rest in the slots, from the top.
    static std::vector<int> panel();
    // The same tiles' kinds, as letters from A.
    static std::string panelKinds();

    // Gives the topmost tiles these kinds, the first letter to the topmost. The tiles beneath them
    // get what it takes to make each kind up to three, and the rest are all of one other kind.
    static void deal(std::string_view topKinds);
    // Taps the topmost tile, `count` times, waiting after each.
    void takeFromTop(int count, float pause = 0.6f);
    // Takes three alike when they are free, and otherwise asks for a hint.
    void clearBoard();

    // At rest, every tile is at home, in a slot of its own or gone, and none is left without partners.
    static void expectEveryTileAccountedFor();
};

}  // namespace game
