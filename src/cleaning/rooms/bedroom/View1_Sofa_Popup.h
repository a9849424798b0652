// Mending the sofa: pliers pull out the two halves of the broken spring, a new spring goes in, and a
// needle sews the cover shut.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View1_Sofa_Popup : public TaskPopup {
private:
    enum class Stage { PullOut, FitSpring, Sew, Sewing };

    struct BrokenPiece {
        engine::Sprite* sprite = nullptr;
        engine::Vec2 grip;  // Where the pliers go to take hold of it.
        bool isPulledOut = false;
    };

    void addContent() override;
    void addDraggables();
    void dropPliers();
    void pull(BrokenPiece& piece);
    void afterPull();
    void dropSpring();
    void dropNeedle();
    void sew();

    Stage stage_ = Stage::PullOut;
    engine::Sprite* tear_ = nullptr;
    std::array<BrokenPiece, 2> pieces_;
    engine::Sprite* pliers_ = nullptr;
    engine::Sprite* heldPliers_ = nullptr;
    Movable* newSpring_ = nullptr;
    engine::Sprite* fittedSpring_ = nullptr;
    engine::Sprite* needle_ = nullptr;
    engine::Sprite* heldNeedle_ = nullptr;
    engine::Sprite* thread_ = nullptr;
};

}  // namespace game
