// A task that begins with a wash: spray until the foam is up, then wipe it away, and the dirt under
// it with it. The popup itself adds whatever comes after.
#pragma once

#include "cleaning/Foam.h"
#include "cleaning/TaskPopup.h"

namespace game {

class WashPopup : public TaskPopup {
protected:
    struct Wash {
        std::vector<engine::Vec2> foamPlaces;
        std::vector<engine::Sprite*> dirt;
        bool patchesSparkle = true;
    };

    // A spray bottle and a tea towel lie on the tray, and are carried themselves,
    void addWash(Wash wash);
    // or the two icons hand out the rooms' spray and towel, which go back by way of the tray.
    void addWash(Wash wash, engine::Sprite* sprayIcon, engine::Sprite* towelIcon);
    bool isWashed() const { return stage_ == Stage::Washed; }
    // After the spray's step, and after the towel's.
    virtual void washStepDone() {}

private:
    enum class Stage { Spray, Wipe, Washed };

    void addFoam(Wash wash);
    void pickSpray();
    void spray();
    void silenceSpray();
    void wipe();
    // A tool whose step is done.
    void sendOff(engine::Sprite& tool);

    Stage stage_ = Stage::Spray;
    engine::Sprite* spray_ = nullptr;
    engine::ParticleSystem* mist_ = nullptr;  // Only the tray's own bottle turns its mist off and on.
    engine::Sprite* towel_ = nullptr;
    std::optional<float> trayHeight_;  // Where the rooms' tools leave by.
    std::unique_ptr<Foam> foam_;
};

}  // namespace game
