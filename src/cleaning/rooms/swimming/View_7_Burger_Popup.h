// Making a burger, by taps alone: fry the patty, lay it on the bun, add the salad and the top.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View_7_Burger_Popup : public TaskPopup {
    enum class Stage { Fry, TakePatty, AddSalad, AddTop, Done };

    void addContent() override;
    void onTouchesEnded(const engine::Touch& touch) override;
    // What the player has to tap now, or null when the burger is finished.
    const engine::Sprite* wanted() const;
    void fryPatty();
    void addLayer();

    Stage stage_ = Stage::Fry;
    engine::Sprite* burger_ = nullptr;
    engine::Sprite* patty_ = nullptr;
    engine::Sprite* meat_ = nullptr;
    engine::Sprite* salad_ = nullptr;
    engine::Sprite* top_ = nullptr;
    int layers_ = 1;
};

}  // namespace game
