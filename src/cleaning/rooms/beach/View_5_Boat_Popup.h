// Getting the dinghy ready: wash it, then pump it up.
#pragma once

#include "cleaning/WashPopup.h"

namespace game {

class View_5_Boat_Popup : public WashPopup {
private:
    void addContent() override;
    void onTouchesEnded(const engine::Touch& touch) override;
    void onTouchLost(const engine::Touch& touch) override;
    void dropPump();
    void inflate();

    engine::Sprite* flatTube_ = nullptr;
    Movable* pump_ = nullptr;
};

}  // namespace game
