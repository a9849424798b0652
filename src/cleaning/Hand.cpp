/*
 * Keeps the one hold: take() fills holding_, move() and letGo() serve only the finger that took
 * it, and release() empties it without a drop.
 */
#include "cleaning/Hand.h"

#include <utility>

using namespace engine;

namespace game {

bool Hand::take(const Touch& touch, Holding holding) {
    if (isHolding()) return false;
    finger_ = touch.finger;
    holding_ = std::make_shared<const Holding>(std::move(holding));
    return true;
}

bool Hand::move(const Touch& touch, Vec2 point) const {
    if (!holds(touch)) return false;
    const auto holding = holding_;
    if (holding->move) holding->move(point);
    return true;
}

bool Hand::letGo(const Touch& touch, Landing landing) {
    if (!holds(touch)) return false;
    // Emptied before the drop runs, so the drop already finds the hand free.
    const auto holding = std::exchange(holding_, nullptr);
    landing_ = landing;
    if (holding->drop) holding->drop();
    // A lost landing counts only during its own drop.
    landing_ = Landing::Lifted;
    return true;
}

void Hand::release() { holding_ = nullptr; }

}  // namespace game
