// Cleaning the toilet: scrub the stain off, pour the cleaner round and flush the germs away.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View2_Toilet_Popup : public TaskPopup {
private:
    enum class Stage { Scrub, Pour, Flush, Flushing };

    void addContent() override;
    void addGerms();
    void scrub(Vec2 point);
    void dropBottle();
    void dropFlusher();

    Stage stage_ = Stage::Scrub;
    Sprite* splashes_ = nullptr;
    Sprite* murk_ = nullptr;
    Sprite* stain_ = nullptr;
    Sprite* cleaner_ = nullptr;
    std::vector<Sprite*> germs_;
    Sprite* brush_ = nullptr;
    Sprite* flusher_ = nullptr;
    Sprite* bottle_ = nullptr;
    Sprite* whirl_ = nullptr;
};

}  // namespace game
