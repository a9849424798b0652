#include "cleaning/Tools.h"

using namespace engine;

namespace game {

Sprite* Tool::addTo(Node& parent, Vec2 fit) const {
    auto* sprite = parent.add<Sprite>(carried.inHand(), hiddenPosition, fit * scale);
    sprite->setAnchor(anchor);
    animate(*sprite);
    if (hasMist) addMist(*sprite);
    return sprite;
}

void Tool::animate(Sprite& sprite) const {
    sprite.stopActions();
    sprite.setRotation(0);
    sprite.setPicture(carried.inHand());
    if (wobble != 0) sprite.run(game::wobble(wobble));
    if (!secondFrame.empty()) {
        sprite.run(
            repeatForever(engine::animate({std::string(carried.inHand()), std::string(secondFrame)}, secondsPerFrame)));
    }
}

}  // namespace game
