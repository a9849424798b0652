// The main menu: the title, Play, the music and sound switches, and the icon of the store page.
#pragma once

#include "shell/Screen.h"

namespace game {

class MainScreen : public Screen {
private:
    void init() override;
    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;
    void onBackKey() override;

    void toggleMusic();
    void toggleSound();
    void showSwitches();
    void MoreGame_Effect();
    void MoreGame_TextureChanage();

    engine::Layer* content_ = nullptr;
    engine::Sprite* play_ = nullptr;
    engine::Sprite* musicSwitch_ = nullptr;
    engine::Sprite* soundSwitch_ = nullptr;
    engine::Sprite* storeIcon_ = nullptr;
    int storeIconFrame_ = 1;
};

}  // namespace game
