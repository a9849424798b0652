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
    engine::Sprite* giftBox_ = nullptr;
    engine::Sprite* giftIcon_ = nullptr;
    engine::Node* giftCount_ = nullptr;
    engine::Sprite* bar_ = nullptr;
    engine::Sprite* title_ = nullptr;
    engine::Sprite* nextButton_ = nullptr;
    engine::Sprite* claimButton_ = nullptr;
};

}  // namespace game
