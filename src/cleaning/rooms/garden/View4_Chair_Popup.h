// Mending the garden chair: brush the mud off, saw the broken leg level and fit a new one.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View4_Chair_Popup : public TaskPopup {
private:
    enum class Stage { Brush, Saw, FitLeg, Mended };

    void addContent() override;
    void RemoveChairDust(Vec2 point);
    void dropSaw();
    void takeLeg();
    void dropLeg();

    Stage stage_ = Stage::Brush;
    Sprite* stump_ = nullptr;
    std::array<Sprite*, 2> stains_{};
    Sprite* brush_ = nullptr;
    Sprite* saw_ = nullptr;
    Sprite* leg_ = nullptr;
};

}  // namespace game
