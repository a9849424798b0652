#include "cleaning/RoomSheet.h"

using namespace engine;

namespace game {

std::string Family::picture(std::size_t index) const {
    return numbered(pattern, variants.empty() ? static_cast<int>(index) + 1 : variants.at(index));
}

std::vector<Sprite*> Family::addTo(Node& parent) const {
    std::vector<Sprite*> sprites;
    for (const Vec2 place : places) sprites.push_back(parent.add<Sprite>(picture(sprites.size()), place, scaleOf(fit)));
    return sprites;
}

Sprite* Prop::addTo(Node& parent) const {
    auto* sprite = parent.add<Sprite>(numbered(picture, 1), position, scaleOf(fit) * scale);
    sprite->setVisible(visible);
    if (frames > 0) sprite->run(repeatForever(animate(series(picture, frames), secondsPerFrame)));
    return sprite;
}

}  // namespace game
