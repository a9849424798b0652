// A thing in a task popup that itself follows the finger, and knows the way back to its place.
#pragma once

#include "cleaning/Carried.h"
#include "engine/scene/Sprite.h"

namespace game {

class Movable : public engine::Sprite {
public:
    // Its pictures are loaded at once, so they need live no longer than the call.
    Movable(const Carried& kind, engine::Vec2 home);

    engine::Vec2 home() const { return home_; }
    const Carried& kind() const { return kind_; }

private:
    // Only as the popup carries it, so that whatever else a return undoes is undone too.
    friend class TaskPopup;
    void takeUp(engine::Vec2 finger);
    void putBack();

    Carried kind_;  // Its pictures are the two below.
    engine::Vec2 home_;
    // Both stay loaded, so that no file is read under the finger.
    std::shared_ptr<engine::Picture> resting_;
    std::shared_ptr<engine::Picture> held_;
};

// Folded on the tray, bunched up in the hand.
inline constexpr Carried teaTowel{
    .picture = "PA3_Fridge_PnlTool_1.png",
    .heldPicture = "PA1_Use_Tool_1.png",
    .comesToFront = true,
    .grip = {0, 50},
    .marker = {0, 50},
};

}  // namespace game
