// Mending the towel rod: put the broken part back and weld it in.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View2_Hanger_Popup : public TaskPopup {
public:
    View2_Hanger_Popup() : TaskPopup("Common_Panel2.png") {}

private:
    enum class Stage { FitPart, Weld, Welded };

    void addContent() override;
    void dropPart();
    void dropWelder();

    Stage stage_ = Stage::FitPart;
    engine::Sprite* rod_ = nullptr;
    engine::Sprite* crack_ = nullptr;
    Movable* part_ = nullptr;
    Movable* welder_ = nullptr;
    engine::ParticleSystem* sparks_ = nullptr;
};

}  // namespace game
