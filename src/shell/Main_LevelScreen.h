// The mode chooser: cleaning, hidden objects or tiles.
#pragma once

#include "shell/Screen.h"

namespace game {

class Main_LevelScreen : public Screen {
private:
    struct Choice {
        engine::Sprite* button;
        std::function<void()> action;
    };

    void init() override;
    void onTouchesEnded(const engine::Touch& touch) override;
    void onBackKey() override;

    std::vector<Choice> choices_;
};

}  // namespace game
