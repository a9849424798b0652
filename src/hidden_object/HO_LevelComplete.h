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
    engine::Label* addNumber(int number, engine::Vec2 position);
    // Appears after `wait`, and then sets `isUp` if given.
    engine::Sprite* addLater(std::string_view picture, engine::Vec2 position, float wait, bool* isUp = nullptr);

    void onTouchesEnded(const engine::Touch& touch) override;
    void askForVideo();
    void grantVideoCoins();
    static void ChangeLevel();

    engine::Layer* popup_ = nullptr;
    engine::Label* coinsWon_ = nullptr;
    engine::Sprite* videoButton_ = nullptr;
    engine::Sprite* continueButton_ = nullptr;
    bool offersVideo_ = false;
    bool canContinue_ = false;
    RewardedVideoWait* video_ = nullptr;
};

}  // namespace game
