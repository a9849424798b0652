// Mending the garden chair: brush the mud off, saw the broken leg level and fit a new one.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View4_Chair_Popup : public TaskPopup {
private:
    enum class Stage { Brush, Saw, FitLeg, Mended };

    void addContent() override;
    void RemoveChairDust();
    void dropSaw();
    void dropLeg();

    Stage stage_ = Stage::Brush;
    engine::Sprite* stump_ = nullptr;
    std::array<Dirt*, 2> stains_{};
    Movable* brush_ = nullptr;
    Movable* saw_ = nullptr;
    Movable* leg_ = nullptr;
};

}  // namespace game
