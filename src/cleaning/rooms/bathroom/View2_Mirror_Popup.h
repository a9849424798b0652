// Mending the mirror: wipe it, put the missing shard back and glue the crack.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View2_Mirror_Popup : public TaskPopup {
private:
    enum class Stage { Wipe, FitShard, Glue, Gluing };

    void addContent() override;
    void wipe();
    void dropShard();
    void dropTube();

    Stage stage_ = Stage::Wipe;
    engine::Sprite* mirror_ = nullptr;
    engine::Sprite* crack_ = nullptr;
    engine::Sprite* glueLine_ = nullptr;
    Dirt* dust_ = nullptr;
    engine::Sprite* foldedCloth_ = nullptr;
    Movable* shard_ = nullptr;
    Movable* tube_ = nullptr;
    engine::Sprite* cloth_ = nullptr;
};

}  // namespace game
