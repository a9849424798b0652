// Cleaning the toilet: scrub the stain off, pour the cleaner round and flush the germs away.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View2_Toilet_Popup : public TaskPopup {
private:
    enum class Stage { Scrub, Pour, Flush, Flushing };

    void addContent() override;
    void addGerms();
    void scrub();
    void dropBottle();
    void dropFlusher();

    Stage stage_ = Stage::Scrub;
    engine::Sprite* splashes_ = nullptr;
    engine::Sprite* murk_ = nullptr;
    Dirt* stain_ = nullptr;
    engine::Sprite* cleaner_ = nullptr;
    std::vector<engine::Sprite*> germs_;
    Movable* brush_ = nullptr;
    Movable* flusher_ = nullptr;
    Movable* bottle_ = nullptr;
    engine::Sprite* whirl_ = nullptr;
};

}  // namespace game
