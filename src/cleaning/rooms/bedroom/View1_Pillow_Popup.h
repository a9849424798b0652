// Mending the torn pillow: the dirty stuffing comes out, clean stuffing goes in, nine pins close it.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View1_Pillow_Popup : public TaskPopup {
private:
    enum class Stage { PullOut, Fill, Pin };

    void addContent() override;
    void addDraggables();
    void dropDirtyStuffing();
    void pickCleanStuffing();
    void dropCleanStuffing();
    void returnCleanStuffing();
    void pickPin();
    void dropPin();
    void returnPin();
    void showCushionWithout(std::size_t pins);

    Stage stage_ = Stage::PullOut;
    engine::Sprite* tear_ = nullptr;
    Movable* stuffing_ = nullptr;  // First the dirty, then the clean.
    engine::Sprite* dirtyBowl_ = nullptr;
    engine::Sprite* cleanBowl_ = nullptr;
    engine::Sprite* cushion_ = nullptr;
    engine::Sprite* heldPin_ = nullptr;
    std::vector<engine::Sprite*> pins_;
    std::size_t pinsPlaced_ = 0;
};

}  // namespace game
