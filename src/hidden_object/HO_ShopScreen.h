// The coin shop, whose one offer is coins for a video. It is pushed over the level screen.
#pragma once

#include "shell/RewardedVideoWait.h"
#include "shell/Screen.h"

namespace game {

class HO_ShopScreen : public Screen {
public:
    HO_ShopScreen() : Screen(Input::BackKeyAfterTwo) {}

private:
    void init() override;
    void onTouchesEnded(const engine::Touch& touch) override;
    void onBackKey() override;
    void onButtonClick();
    void takeOffer();

    engine::Layer* panel_ = nullptr;
    engine::Sprite* close_ = nullptr;
    engine::Sprite* offer_ = nullptr;
    RewardedVideoWait* video_ = nullptr;
};

}  // namespace game
