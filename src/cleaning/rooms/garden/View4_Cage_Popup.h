// Looking after the bird cage: wash it, and then weld its crack.
#pragma once

#include "cleaning/WashPopup.h"

namespace game {

class View4_Cage_Popup : public WashPopup {
private:
    void addContent() override;
    void dropWelder();

    engine::Sprite* crack_ = nullptr;
    Movable* welder_ = nullptr;
    bool welded_ = false;
};

}  // namespace game
