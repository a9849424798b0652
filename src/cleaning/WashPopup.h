// A task that begins with a wash: the spray and the towel wait on the tray, and are used in that
// order. The popup itself adds whatever comes after.
#pragma once

#include "cleaning/Foam.h"
#include "cleaning/TaskPopup.h"

namespace game {

class WashPopup : public TaskPopup {
protected:
    void addWash(const std::vector<Vec2>& foamPlaces, std::vector<Sprite*> dirt);
    bool isWashed() const { return stage_ == Stage::Washed; }

    // A tool comes to the front while it is held, and goes straight back to the tray when it is let go.
    static void lift(Sprite& tool);
    static void putBack(Sprite& tool, Vec2 home);

private:
    enum class Stage { Spray, Wipe, Washed };

    void pickSpray();
    void dragSpray(Vec2 point);
    void dropSpray();
    void pickTowel();
    void dragTowel(Vec2 point);
    void dropTowel();

    Stage stage_ = Stage::Spray;
    Sprite* spray_ = nullptr;
    ParticleSystem* mist_ = nullptr;
    Sprite* towel_ = nullptr;
    std::unique_ptr<Foam> foam_;
};

}  // namespace game
