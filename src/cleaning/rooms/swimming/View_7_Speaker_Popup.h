// Mending the speaker: undo both screws, swap the burst cone for a new one, and screw that down.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View_7_Speaker_Popup : public TaskPopup {
    enum class Stage { Unscrew, TakeOffOldPart, FitNewPart, ScrewBack, Done };

    struct Screw {
        engine::Sprite* sprite = nullptr;
        std::vector<std::string> frames;  // From driven home to standing out.
        engine::Vec2 screwdriverPlace;
        float hintWait = 0;  // Before the next hint, if this is the last screw to come out.
        bool isOut = false;
    };

    void addContent() override;
    Screw addScrew(std::string_view pattern, engine::Vec2 position, engine::Vec2 screwdriverPlace, float hintWait);
    void dropScrewdriver();
    void turn(Screw& screw);
    void ScrewDriverAnimation();
    void dropOldPart();
    void dropNewPart();

    Stage stage_ = Stage::Unscrew;
    engine::Sprite* screwdriverIcon_ = nullptr;
    engine::Sprite* screwdriver_ = nullptr;
    Movable* fittedPart_ = nullptr;  // The old part at first, the new one in the end.
    engine::Sprite* discardedPart_ = nullptr;
    Movable* newPart_ = nullptr;
    std::array<Screw, 2> screws_;
};

}  // namespace game
