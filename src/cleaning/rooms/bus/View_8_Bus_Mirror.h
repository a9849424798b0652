// Mending the mirror: cover it with foam, wipe it clean, then set new glass into the crack.
#pragma once

#include "cleaning/Foam.h"
#include "cleaning/TaskPopup.h"

namespace game {

class View_8_Bus_Mirror : public TaskPopup {
    enum class Stage { Spray, Wipe, FitGlass, Done };

    void addContent() override;
    void AddBubble();
    void RemoveBubble();
    void sendOff(engine::Sprite& tool);
    void dropGlass();

    Stage stage_ = Stage::Spray;
    std::optional<Foam> foam_;
    engine::Sprite* mirror_ = nullptr;
    engine::Sprite* crack_ = nullptr;
    engine::Sprite* towelIcon_ = nullptr;
    Movable* glass_ = nullptr;
    engine::Sprite* spray_ = nullptr;
    engine::Sprite* towel_ = nullptr;
};

}  // namespace game
