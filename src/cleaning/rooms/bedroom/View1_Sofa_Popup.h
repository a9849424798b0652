// Mending the sofa: pliers pull out the two halves of the broken spring, a new spring goes in, and a
// needle sews the cover shut.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View1_Sofa_Popup : public TaskPopup {
private:
    enum class Stage { PullOut, FitSpring, Sew, Sewing };

    struct BrokenPiece {
        Sprite* sprite = nullptr;
        Vec2 grip;  // Where the pliers go to take hold of it.
    };

    void addContent() override;
    void addDraggables();
    void dropPliers();
    void pull(const BrokenPiece& piece);
    void afterPull();
    void dropSpring();
    void dropNeedle();
    void sew();

    Stage stage_ = Stage::PullOut;
    Sprite* tear_ = nullptr;
    std::array<BrokenPiece, 2> pieces_;
    Sprite* pliers_ = nullptr;
    Sprite* heldPliers_ = nullptr;
    Movable* newSpring_ = nullptr;
    Sprite* fittedSpring_ = nullptr;
    Sprite* needle_ = nullptr;
    Sprite* heldNeedle_ = nullptr;
    Sprite* thread_ = nullptr;
};

}  // namespace game
