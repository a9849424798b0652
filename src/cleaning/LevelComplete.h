// The popup over a finished room: play it again, or go back to the room chooser.
#pragma once

#include "shell/Screen.h"

namespace game {

class LevelComplete : public Screen {
private:
    void init() override;
    void CallReplay();
    void LevelAction();
    static void ReplaceScreen();

    engine::Sprite* replay_ = nullptr;
    engine::Sprite* toChooser_ = nullptr;
};

}  // namespace game
