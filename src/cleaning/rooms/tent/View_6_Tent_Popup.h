// Sewing up the tent: once the needle is brought to the tear, it does the rest by itself.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View_6_Tent_Popup : public TaskPopup {
private:
    void addContent() override;
    void dropNeedle();
    void sew();

    bool isSewing_ = false;
    engine::Sprite* tear_ = nullptr;
    engine::Sprite* thread_ = nullptr;
    engine::Sprite* spool_ = nullptr;   // On the tray: it hands out the needle,
    engine::Sprite* needle_ = nullptr;  // which the finger carries.
};

}  // namespace game
