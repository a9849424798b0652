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
    void pickCleanStuffing(Vec2 point);
    void dropCleanStuffing();
    void returnCleanStuffing();
    void pickPin();
    void dropPin();
    void returnPin();
    void showCushionWithout(std::size_t pins);

    Stage stage_ = Stage::PullOut;
    Sprite* tear_ = nullptr;
    Movable* stuffing_ = nullptr;  // First the dirty, then the clean.
    Sprite* dirtyBowl_ = nullptr;
    Sprite* cleanBowl_ = nullptr;
    Sprite* cushion_ = nullptr;
    Sprite* heldPin_ = nullptr;
    std::vector<Sprite*> pins_;
    std::size_t pinsPlaced_ = 0;
};

}  // namespace game
