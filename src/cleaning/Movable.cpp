/*
 * Gives a carried thing its two looks: the constructor loads both pictures, takeUp() shows the
 * held one, and putBack() restores the resting one at home.
 */
#include "cleaning/Movable.h"

#include "cleaning/Stacking.h"

using namespace engine;

namespace game {

Movable::Movable(const Carried& kind, Vec2 home)
    : Sprite(kind.picture, home),
      kind_(kind),
      home_(home),
      resting_(pictures().get(kind.picture)),
      held_(pictures().get(kind.inHand())) {
    // Dropped once loaded, since these views may outlast their text.
    kind_.picture = kind_.heldPicture = {};
}

void Movable::takeUp(Vec2 finger) {
    if (!kind_.sound.empty()) playSound(kind_.sound);
    setPicture(held_);
    if (kind_.jumpsToFinger) setPosition(finger);
    if (kind_.comesToFront) setZ(carriedZ);
}

void Movable::putBack() {
    setPicture(resting_);
    setPosition(home_);
    if (kind_.comesToFront) setZ(letGoZ);
}

}  // namespace game
