/*
 * Gives the popups a shared motion: the content node swells, plays an optional sound at the peak
 * and settles. The dimmer is a separate node and takes no part in the swell.
 */
#include "tile/TilePopup.h"

#include "shell/Dimmer.h"

using namespace engine;

namespace game {
namespace {

// An empty sound becomes a delay of zero, so the sequence has three steps either way.
Action swell(Vec2 peak, std::string_view sound, Vec2 end) {
    return sequence(scaleTo(0.2f, peak), sound.empty() ? delay(0) : soundEffect(sound), scaleTo(0.2f, end));
}

}  // namespace

// The content's z leaves room for decoration between it and the dimmer.
TilePopup::TilePopup() : dimmer_(add<Dimmer>(dimmerOpacity)), content_(addCentredNode(1)) {}

Node* TilePopup::addCentredNode(int z) {
    auto* node = add<Node>();
    node->setPosition(windowCentre);
    node->setScale(interfaceScale());
    node->setZ(z);
    return node;
}

void TilePopup::popIn(std::string_view sound) {
    content_->setScale(0);
    content_->run(swell(interfaceScale() * 1.1f, sound, interfaceScale()));
}

void TilePopup::popOut(std::string_view sound) {
    // Removal is the last step, after 0.2 + 0.2 seconds of scaling.
    holdInputToTheEnd();
    content_->run(sequence(swell(plainScale * 1.1f, sound, {}), call([this] { removeFromParent(); })));
}

}  // namespace game
