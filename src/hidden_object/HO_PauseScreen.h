// The popup over a play area that offers to resume the stage or to give it up.
#pragma once

#include "shell/Screen.h"

namespace game {

class HO_PauseScreen : public Screen {
private:
    void init() override;
    void ReplayYes();
    static void YesAction();
    void ReplayNo();
    void NoAction();

    engine::Sprite* quit_ = nullptr;
    engine::Sprite* resume_ = nullptr;
};

}  // namespace game
