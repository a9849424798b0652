// Mending the mirror: cover it with foam, wipe it clean, then set new glass into the crack.
#pragma once

#include "cleaning/WashPopup.h"

namespace game {

class View_8_Bus_Mirror : public WashPopup {
    void addContent() override;
    void washStepDone() override;
    void dropGlass();

    bool isMended_ = false;
    engine::Sprite* mirror_ = nullptr;
    engine::Sprite* crack_ = nullptr;
    engine::Sprite* towelIcon_ = nullptr;
    Movable* glass_ = nullptr;
};

}  // namespace game
