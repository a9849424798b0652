// The dustbin that slides in, swallows trash and slides out again, and how trash is handled on
// its way there.
#pragma once

#include "app/Design.h"
#include "engine/scene/Sprite.h"

namespace game {

// A held thing rides this far from the finger, so that the finger does not hide it.
inline constexpr engine::Vec2 carryOffset{0, 40};

class Dustbin : public engine::Sprite {
public:
    Dustbin(engine::Vec2 start, engine::Vec2 scale);

    // After a second.
    void slideIn(engine::Vec2 entry);
    void slideOut(engine::Vec2 exit);
    // Judges a dropped piece of trash: it either tumbles into the bin, or hops back to its home.
    bool receive(engine::Sprite& trash, engine::Vec2 home, engine::Vec2 restingScale);
};

// Trash that is still tumbling or hopping cannot be picked up.
bool canLiftTrash(const engine::Sprite& trash, engine::Vec2 point);
void liftTrash(engine::Sprite& trash, engine::Vec2 restingScale);
// What a thing does when it is dropped in the wrong place.
void hopHome(engine::Sprite& item, engine::Vec2 home);

}  // namespace game
