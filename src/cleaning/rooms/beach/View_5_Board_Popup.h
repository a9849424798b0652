// Mending the beach's sign: fit a new board, set a nail at each end, and hammer both in.
#pragma once

#include <array>

#include "cleaning/TaskPopup.h"

namespace game {

class View_5_Board_Popup : public TaskPopup {
private:
    enum class Stage { FitBoard, SetNails, Hammer, Mended };

    struct Fixing {
        engine::Vec2 place;
        engine::Vec2 hammerPlace;
        engine::Sprite* hole = nullptr;
        engine::Sprite* nail = nullptr;
        bool isSet = false;  // The nail shows while it is.
        bool isDriven = false;
    };

    void addContent() override;
    void dropBoard();
    void dropNail();
    void dropHammer();
    void drive(Fixing& fixing);

    Stage stage_ = Stage::FitBoard;
    std::array<Fixing, 2> fixings_{{{{379, 536}, {489, 590}}, {{650, 551}, {762, 604}}}};
    engine::Sprite* fittedBoard_ = nullptr;
    Movable* board_ = nullptr;
    Movable* nails_ = nullptr;
    Movable* hammer_ = nullptr;
};

}  // namespace game
