// The scene after a finished stage: it pays the stage's coins, shows how far the level has come,
// and offers more coins for a video.
#pragma once

#include "engine/scene/Label.h"
#include "shell/RewardedVideoWait.h"
#include "shell/Screen.h"

namespace game {

class HO_LevelComplete : public Screen {
public:
    HO_LevelComplete() : Screen(Input::BackKeyAfterTwo) {}

private:
    void init() override;
    Label* addNumber(int number, Vec2 position);
    Sprite* addLater(std::string_view picture, Vec2 position, float wait);

    void onTouchesEnded(const Touch& touch) override;
    void askForVideo();
    void grantVideoCoins();
    static void ChangeLevel();

    Layer* popup_ = nullptr;
    Label* coinsWon_ = nullptr;
    Sprite* videoButton_ = nullptr;
    Sprite* continueButton_ = nullptr;
    RewardedVideoWait* video_ = nullptr;
};

}  // namespace game
