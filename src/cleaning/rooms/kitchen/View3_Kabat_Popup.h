// Mending the cupboard: its grime is wiped off, then two loose drawer fronts are hammered back on.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View3_Kabat_Popup : public TaskPopup {
public:
    View3_Kabat_Popup() : TaskPopup("Common_Panel2.png") {}

private:
    enum class Stage { Wipe, Hammer };

    struct LoosePart {
        engine::Sprite* sprite;
        engine::Vec2 nail;
        engine::Vec2 hammerPlace;
    };

    void addContent() override;
    void wipe();
    void pickHammer();
    void dropHammer();
    void strike(const LoosePart& part);

    Stage stage_ = Stage::Wipe;
    std::vector<LoosePart> looseParts_;  // Those still to be hammered, from the top down.
    Dirt* grime_ = nullptr;
    engine::Sprite* smears_ = nullptr;  // Fade along with the grime.
    Movable* towel_ = nullptr;
    Movable* hammer_ = nullptr;
};

}  // namespace game
