// Mending the fan: three blades go onto their own shadows, in any order.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View_8_Fan_Popup : public TaskPopup {
    void addContent() override;
    void addLooseBlade(int number, engine::Vec2 home, engine::Sprite* shadow);
    void fit(int number, engine::Sprite& blade, engine::Sprite& shadow);

    int bladesFitted_ = 0;
};

}  // namespace game
