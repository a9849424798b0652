// Mending the speaker: undo both screws, swap the burst cone for a new one, and screw that down.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View_7_Speaker_Popup : public TaskPopup {
    enum class Stage { Unscrew, TakeOffOldPart, FitNewPart, ScrewBack, Done };

    struct Screw {
        Sprite* sprite = nullptr;
        std::vector<std::string> frames;  // From driven home to standing out.
        Vec2 screwdriverPlace;
        float hintWait = 0;  // Before the next hint, if this is the last screw to come out.
        bool isOut = false;
    };

    void addContent() override;
    Screw addScrew(std::string_view pattern, Vec2 position, Vec2 screwdriverPlace, float hintWait);
    void dropScrewdriver();
    void turn(Screw& screw);
    void ScrewDriverAnimation();
    void dropOldPart();
    void dropNewPart();

    Stage stage_ = Stage::Unscrew;
    Sprite* screwdriverIcon_ = nullptr;
    Sprite* screwdriver_ = nullptr;
    Movable* fittedPart_ = nullptr;  // The old part at first, the new one in the end.
    Sprite* discardedPart_ = nullptr;
    Movable* newPart_ = nullptr;
    std::array<Screw, 2> screws_;
};

}  // namespace game
