#include "cleaning/Movable.h"

using namespace engine;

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
    if (kind_.comesToFront) setZ(10);
}

void Movable::putBack() {
    setPicture(resting_);
    setPosition(home_);
    if (kind_.comesToFront) setZ(1);
}

bool Movable::isOutOfReach() const {
    return !isParked() && !Rect::of(designSize).contains(toScreen().apply(size().centre()));
}

}  // namespace game
