// The dustbin that slides in, swallows trash and slides out again, and how trash is handled on
// its way there.
#pragma once

#include "app/Design.h"
#include "cleaning/Hand.h"
#include "engine/scene/Sprite.h"

namespace game {

// A held thing rides this far from the finger, so that the finger does not hide it.
inline constexpr engine::Vec2 carryOffset{0, 40};

class Dustbin : public engine::Sprite {
public:
    // The edge of the screen beyond which it waits, and behind which it goes once it has done.
    enum class Side { Left, Right };

    Dustbin(Side side, engine::Vec2 scale);

    // After a second.
    void slideIn(engine::Vec2 entry);
    void slideOut();
    // Judges a piece of trash that the hand lets go: it either tumbles into the bin, or hops back to
    // its home.
    bool receive(engine::Sprite& trash, engine::Vec2 home, engine::Vec2 restingScale, const Hand& hand);

private:
    Side side_;
};

// Trash that is still tumbling or hopping cannot be picked up.
bool canLiftTrash(const engine::Sprite& trash, engine::Vec2 point);
void liftTrash(engine::Sprite& trash, engine::Vec2 restingScale);
// Trash that is let go anywhere but in the bin goes back to its size and its home.
void missBin(engine::Sprite& trash, engine::Vec2 home, engine::Vec2 restingScale);
// What a thing does when it is dropped in the wrong place.
void hopHome(engine::Sprite& item, engine::Vec2 home);

}  // namespace game
