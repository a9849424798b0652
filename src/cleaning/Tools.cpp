#include "cleaning/Tools.h"

using namespace engine;

namespace game {
namespace {

// The rooms' spray is short enough to lie on a popup's tray, so its head is turned up: the mist
// leaves the nozzle at the top of the picture and blows up onto what the rub marker is over.
constexpr Vec2 sprayNozzle{51.5f, 73};
constexpr float sprayHeading = 70;

}  // namespace

Sprite* Tool::addTo(Node& parent, Vec2 fit) const {
    auto* sprite = parent.add<Sprite>(carried.inHand(), Vec2{}, fit * scale);
    sprite->park();
    sprite->setAnchor(anchor);
    animate(*sprite);
    if (hasMist) addMist(*sprite, sprayNozzle, sprayHeading);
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
