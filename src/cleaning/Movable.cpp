#include "cleaning/Movable.h"

#include "cleaning/Stacking.h"

namespace game {

Movable::Movable(const Kind& kind, Vec2 home)
    : Sprite(kind.picture, home),
      kind_(kind),
      home_(home),
      resting_(pictures().get(kind.picture)),
      held_(kind.heldPicture.empty() ? resting_ : pictures().get(kind.heldPicture)) {}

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

bool Movable::isOutOfReach() const {
    return !isParked() && !Rect::of(designSize).contains(toScreen().apply(size().centre()));
}

}  // namespace game
