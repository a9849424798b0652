// The popup over a play area that offers coins for a video when a hint cannot be paid for.
#pragma once

#include "shell/RewardedVideoWait.h"
#include "shell/Screen.h"

namespace game {

class WatchVideo_Popup : public Screen {
public:
    WatchVideo_Popup() : Screen(Input::BackKeyAfterTwo) {}

private:
    void init() override;
    void CallNow();
    void NowRate();
    void CallNotNow();
    void LaterMethod();
    void grantCoins();

    engine::Sprite* yes_ = nullptr;
    engine::Sprite* no_ = nullptr;
    RewardedVideoWait* video_ = nullptr;
};

}  // namespace game
