// Patching the swim ring: wipe it clean, glue the rip, then tape it over.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View_7_Tube_Popup : public TaskPopup {
    enum class Stage { Wipe, Glue, Tape, Done };

    void addContent() override;
    void CleanDust();
    void dropGlue();
    void dropTape();

    Stage stage_ = Stage::Wipe;
    engine::Sprite* rip_ = nullptr;
    engine::Sprite* glueLine_ = nullptr;
    Dirt* dust_ = nullptr;
    Movable* glue_ = nullptr;
    Movable* tape_ = nullptr;
    engine::Sprite* tapeStrip_ = nullptr;
    engine::Sprite* towel_ = nullptr;
};

}  // namespace game
