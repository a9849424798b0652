// The popup over a cleared board. It saves the next level at once and moves a bar one step towards
// a gift of boosters, which every fifth level opens.
#pragma once

#include "tile/TilePopup.h"

namespace game {

class Tile_Level_Completed : public TilePopup {
private:
    void init() override;
    void addProgressBar(int step);
    void NextAction();

    void OpenGiftScreen();
    void openGiftBox();
    void ClaimAction();

    // Everything but the dimmer starts at scale 0.
    Sprite* giftBox_ = nullptr;
    Sprite* giftIcon_ = nullptr;
    Node* giftCount_ = nullptr;
    Sprite* bar_ = nullptr;
    Sprite* title_ = nullptr;
    Sprite* nextButton_ = nullptr;
    Sprite* claimButton_ = nullptr;
};

}  // namespace game
