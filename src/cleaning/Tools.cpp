#include "cleaning/Tools.h"

namespace game {

Sprite* Tool::addTo(Node& parent, Vec2 fit) const {
    auto* sprite = parent.add<Sprite>(picture, hiddenPosition, fit * scale);
    sprite->setAnchor(anchor);
    animate(*sprite);
    if (hasMist) addMist(*sprite);
    return sprite;
}

void Tool::animate(Sprite& sprite) const {
    sprite.stopActions();
    sprite.setRotation(0);
    sprite.setPicture(picture);
    if (wobble != 0) sprite.run(game::wobble(wobble));
    if (!secondFrame.empty()) {
        sprite.run(repeatForever(engine::animate({std::string(picture), std::string(secondFrame)}, secondsPerFrame)));
    }
}

}  // namespace game
