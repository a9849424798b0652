// Making a burger, by taps alone: fry the patty, lay it on the bun, add the salad and the top.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View_7_Burger_Popup : public TaskPopup {
    enum class Stage { Fry, TakePatty, AddSalad, AddTop, Done };

    void addContent() override;
    void onTouchesEnded(const Touch& touch) override;
    // What the player has to tap now, or null when the burger is finished.
    const Sprite* wanted() const;
    void fryPatty();
    void addLayer();

    Stage stage_ = Stage::Fry;
    Sprite* burger_ = nullptr;
    Sprite* patty_ = nullptr;
    Sprite* meat_ = nullptr;
    Sprite* salad_ = nullptr;
    Sprite* top_ = nullptr;
    int layers_ = 1;
};

}  // namespace game
