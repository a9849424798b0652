#include "cleaning/Tools.h"

using namespace engine;

namespace game {

Sprite* Tool::addTo(Node& parent, Vec2 fit) const {
    auto* sprite = parent.add<Sprite>(picture, hiddenPosition, fit * scale);
    sprite->setAnchor(anchor);
    if (wobble != 0) sprite->run(game::wobble(wobble));
    if (!secondFrame.empty()) {
        sprite->run(repeatForever(animate({std::string(picture), std::string(secondFrame)}, secondsPerFrame)));
    }
    if (hasMist) addMist(*sprite);
    return sprite;
}

}  // namespace game
