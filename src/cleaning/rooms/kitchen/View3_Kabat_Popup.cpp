/*
 * Runs the cupboard in two steps: the towel wears down one patch of grime, then the hammer fixes
 * the loose parts. Wiping ends by moving stage_ on, but there is no stage for being finished:
 * looseParts_ shrinks with each hit, and its being empty both ends the popup and stops the hammer
 * from being picked up.
 */
#include "cleaning/rooms/kitchen/View3_Kabat_Popup.h"

using namespace engine;

namespace game {
namespace {

constexpr auto mendedPart = "PA3_Kabat_Part_4.png";
constexpr Vec2 grimePlace{523, 462};
const Carried hammer{.picture = "PA3_Kabat_Pnl_2.png", .sound = sounds::none, .comesToFront = true};

}  // namespace

void View3_Kabat_Popup::addContent() {
    place("PA3_Kabat_Big.png", {487, 464});
    // The points are the nail, where the ring is shown, and then the hammer's place for the blows:
    // here {626, 564} and {728, 576}.
    looseParts_.push_back({place("PA3_Kabat_Part_1.png", {522, 545}), {626, 564}, {728, 576}});
    place("PA3_Kabat_Part_2.png", {522, 461});
    looseParts_.push_back({place("PA3_Kabat_Part_3.png", {522, 385}), {422, 371}, {530, 418}});
    grime_ = placeDirt("PA3_Kabat_Dust_2.png", grimePlace);
    smears_ = place("PA3_Kabat_Dust_1.png", {524, 460});
    towel_ = placeMovable(teaTowel.silent(), {337, 230});
    hammer_ = placeMovable(hammer, {743, 251});
    hammer_->setAnchor({1, 0.5f});
    preload({mendedPart});

    carry(towel_, {.when = during(stage_, Stage::Wipe), .moved = [this] { wipe(); }});
    carry(hammer_, {
                       .when = [this] { return stage_ == Stage::Hammer && !looseParts_.empty(); },
                       .picked = [this] { pickHammer(); },
                       .dropped = [this] { dropHammer(); },
                   });
}

void View3_Kabat_Popup::wipe() {
    if (!rubbing().reaches(*grime_)) return;
    const bool isClean = rubbing().wearDown(*grime_, {sounds::towel});
    // Read after wearDown, so that the smears match what is left of the grime now.
    smears_->setOpacity(grime_->thickness());  // The smears go with the grime.
    if (!isClean) return;
    stage_ = Stage::Hammer;
    smears_->park();
    dismiss(*towel_);
    hints().Particle(grimePlace);
}

void View3_Kabat_Popup::pickHammer() {
    hammer_->stopActions();   // Caught in mid-swing, it would otherwise fly home out of the hand,
    hammer_->setRotation(0);  // and stay tilted.
    // Needs a part in the list, which the hammer's condition ensures. The ring only suggests the
    // first one; dropHammer accepts a hit on any part still loose.
    showRing(looseParts_.front().nail);
}

void View3_Kabat_Popup::dropHammer() {
    const auto part =
        std::ranges::find_if(looseParts_, [this](const LoosePart& each) { return lands(*hammer_, *each.sprite); });
    if (part == looseParts_.end()) return;  // A miss stays where it is.
    // Must come before erase, which would leave the reference to this part dangling.
    strike(*part);
    looseParts_.erase(part);
    if (!looseParts_.empty()) return;
    finish(3.0f, Ending::InputOff);
}

void View3_Kabat_Popup::strike(const LoosePart& part) {
    hints().HideRound1();
    part.sprite->setPicture(mendedPart);
    hammer_->setPosition(part.hammerPlace);
    constexpr int blows = 5;
    // The strokes are silent here because the popup plays the blows. Both sequences begin with the
    // same 0.2 second delay and use the same count, which keeps sound and swing together.
    hammer_->run(sequence(delay(0.2f), repeat(blows, stroke(sounds::none)), moveTo(0.3f, hammer_->home())));
    // The popup keeps the hit's sounds, which go on if the hammer is caught again.
    run(sequence(delay(0.2f), strokeSounds(blows, sounds::hammer)));
}

}  // namespace game
