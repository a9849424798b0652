// A thing in a task popup that itself follows the finger, and knows the way back to its place.
#pragma once

#include "app/Design.h"
#include "app/Sounds.h"
#include "engine/scene/Sprite.h"

namespace game {

class Movable : public engine::Sprite {
public:
    struct Kind {
        std::string picture;
        std::string heldPicture = {};          // If it looks different in the hand.
        std::string_view sound = sounds::tap;  // When it is picked up.
        bool jumpsToFinger = false;            // Otherwise it waits for the first move.
        bool comesToFront = false;
        engine::Vec2 grip = {};    // From the finger to the thing,
        engine::Vec2 marker = {};  // and from the thing to its working end.

        Kind silent() const {
            Kind kind = *this;
            kind.sound = sounds::none;
            return kind;
        }
    };

    Movable(const Kind& kind, engine::Vec2 home);

    void takeUp(engine::Vec2 finger);
    void follow(engine::Vec2 finger) { setPosition(finger + kind_.grip); }
    void putBack();

    engine::Vec2 home() const { return home_; }
    engine::Vec2 workingEnd() const { return position() + kind_.marker; }
    bool isOutOfReach() const;

private:
    Kind kind_;
    engine::Vec2 home_;
    // Both stay loaded, so that no file is read under the finger.
    std::shared_ptr<engine::Picture> resting_;
    std::shared_ptr<engine::Picture> held_;
};

// Folded on the tray, bunched up in the hand.
inline const Movable::Kind teaTowel{
    .picture = "PA3_Fridge_PnlTool_1.png",
    .heldPicture = "PA1_Use_Tool_1.png",
    .comesToFront = true,
    .grip = {0, 50},
    .marker = {0, 50},
};

}  // namespace game
