// The main menu: the title, Play, the music and sound switches, and the icon of the store page.
#pragma once

#include "shell/Screen.h"

namespace game {

class MainScreen : public Screen {
private:
    void init() override;
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onBackKey() override;

    void toggleMusic();
    void toggleSound();
    void showSwitches();
    void MoreGame_Effect();
    void MoreGame_TextureChanage();

    Layer* content_ = nullptr;
    Sprite* play_ = nullptr;
    Sprite* musicSwitch_ = nullptr;
    Sprite* soundSwitch_ = nullptr;
    Sprite* storeIcon_ = nullptr;
    int storeIconFrame_ = 1;
};

}  // namespace game
