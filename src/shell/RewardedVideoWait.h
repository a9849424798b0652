// Asks the host for a rewarded video and waits for it behind a dimmer and a spinner. After ten
// seconds it gives the screen back, but a reward that comes later is still granted.
#pragma once

#include "app/Design.h"
#include "engine/scene/Node.h"

namespace game {

class RewardedVideoWait : public engine::Node {
public:
    enum class Grants {
        AnyReport,    // Also one that arrived while nobody was waiting.
        FreshReport,  // An older one only ends the wait.
    };

    RewardedVideoWait(int dimmerOpacity, std::function<void()> grant, engine::Vec2 centre = windowCentre,
                      Grants grants = Grants::AnyReport);

    void Replace_Video();
    // For an owner that is closing: a late reward is no longer looked for.
    void stopWaiting() { unscheduleUpdate(); }

private:
    void update(float dt) override;
    void Video_NotAvailable();

    std::function<void()> grant_;
    Grants grants_;
};

}  // namespace game
