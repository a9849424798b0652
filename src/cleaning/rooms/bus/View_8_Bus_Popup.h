// Repairing the bus's body: cover the hole with a patch, paint the patch, then spray the scratch away.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View_8_Bus_Popup : public TaskPopup {
    enum class Stage { Patch, Paint, Spray, Done };

    void addContent() override;
    void dropPatch();
    void ColorApplyMethod();
    void removeWeldingDust();

    Stage stage_ = Stage::Patch;
    engine::Sprite* hole_ = nullptr;
    engine::Sprite* barePatch_ = nullptr;
    engine::Sprite* paintedPatch_ = nullptr;  // Shows `paint_`.
    int paint_ = 0;                           // How much of the patch is painted, up to 255.
    Dirt* scratch_ = nullptr;
    Movable* loosePatch_ = nullptr;
    engine::Sprite* brushIcon_ = nullptr;
    engine::Sprite* canIcon_ = nullptr;
    engine::Sprite* brush_ = nullptr;
    engine::Sprite* can_ = nullptr;
};

}  // namespace game
