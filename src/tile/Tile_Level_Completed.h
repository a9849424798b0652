// The popup over a cleared board. It saves the next level at once and moves a bar one step towards
// a gift of boosters, which every fifth level earns with the win and opens a moment later.
#pragma once

#include "tile/Booster.h"
#include "tile/TilePopup.h"

namespace game {

class Tile_Level_Completed : public TilePopup {
private:
    void init() override;
    void saveNextLevel(bool withGift);
    void addProgressBar(int step);
    void NextAction();

    void OpenGiftScreen();
    void openGiftBox();
    void ClaimAction();

    // Everything but the dimmer starts at scale 0.
    engine::Sprite* giftBox_ = nullptr;
    engine::Sprite* giftIcon_ = nullptr;
    engine::Node* giftCount_ = nullptr;
    engine::Sprite* bar_ = nullptr;
    engine::Sprite* title_ = nullptr;
    engine::Sprite* nextButton_ = nullptr;
    engine::Sprite* claimButton_ = nullptr;

    const Booster* gift_ = nullptr;  // Chosen with the win, and saved with the next level.
};

}  // namespace game
