// Mending the fan: three blades go onto their own shadows, in any order.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View_8_Fan_Popup : public TaskPopup {
    void addContent() override;
    void addLooseBlade(int number, Vec2 home, Sprite* shadow);
    void fit(int number, Sprite& blade, Sprite& shadow);

    int bladesFitted_ = 0;
};

}  // namespace game
