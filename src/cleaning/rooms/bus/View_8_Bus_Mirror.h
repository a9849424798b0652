// Mending the mirror: cover it with foam, wipe it clean, then set new glass into the crack.
#pragma once

#include "cleaning/WashPopup.h"

namespace game {

class View_8_Bus_Mirror : public WashPopup {
    void addContent() override;
    void washStepDone() override;
    void dropGlass();

    bool isMended_ = false;
    Sprite* mirror_ = nullptr;
    Sprite* crack_ = nullptr;
    Sprite* towelIcon_ = nullptr;
    Movable* glass_ = nullptr;
};

}  // namespace game
