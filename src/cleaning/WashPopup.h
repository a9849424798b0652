// A task that begins with a wash: the spray and the towel wait on the tray, and are used in that
// order. The popup itself adds whatever comes after.
#pragma once

#include "cleaning/Foam.h"
#include "cleaning/TaskPopup.h"

namespace game {

class WashPopup : public TaskPopup {
protected:
    void addWash(const std::vector<engine::Vec2>& foamPlaces, std::vector<engine::Sprite*> dirt);
    bool isWashed() const { return stage_ == Stage::Washed; }

private:
    enum class Stage { Spray, Wipe, Washed };

    void pickSpray();
    void spray();
    void dropSpray();
    void wipe();

    Stage stage_ = Stage::Spray;
    Movable* spray_ = nullptr;
    engine::ParticleSystem* mist_ = nullptr;
    Movable* towel_ = nullptr;
    std::unique_ptr<Foam> foam_;
};

}  // namespace game
