#include "cleaning/rooms/kitchen/View3_Kabat_Popup.h"

namespace game {
namespace {

constexpr auto mendedPart = "PA3_Kabat_Part_4.png";
constexpr Vec2 grimePlace{523, 462};
constexpr Vec2 hammerHome{743, 251};

bool isOnScreen(const Node& node) { return Rect::of(designSize).contains(node.toScreen().apply(node.size().centre())); }

}  // namespace

void View3_Kabat_Popup::addContent() {
    place("PA3_Kabat_Big.png", {487, 464});
    looseParts_.push_back({place("PA3_Kabat_Part_1.png", {522, 545}), {626, 564}, {728, 576}});
    place("PA3_Kabat_Part_2.png", {522, 461});
    looseParts_.push_back({place("PA3_Kabat_Part_3.png", {522, 385}), {422, 371}, {530, 418}});
    grime_ = place("PA3_Kabat_Dust_2.png", grimePlace);
    smears_ = place("PA3_Kabat_Dust_1.png", {524, 460});
    towel_ = content().add<TeaTowel>(Vec2{337, 230});
    hammer_ = place("PA3_Kabat_Pnl_2.png", hammerHome);
    hammer_->setAnchor({1, 0.5f});
    preload({mendedPart});

    draggable(towel_, {
                          .when = during(stage_, Stage::Wipe),
                          .pick = [this](Vec2) { towel_->takeUp(); },
                          .drag = [this](Vec2 point) { wipe(point); },
                          .drop = [this] { towel_->putBack(); },
                      });
    draggable(hammer_, {
                           .when = [this] { return stage_ == Stage::Hammer && !looseParts_.empty(); },
                           .pick = [this](Vec2) { pickHammer(); },
                           .drag = [this](Vec2 point) { hammer_->setPosition(point); },
                           .drop = [this] { dropHammer(); },
                       });
}

void View3_Kabat_Popup::wipe(Vec2 finger) {
    towel_->follow(finger, rubbing());
    if (!rubbing().reaches(*grime_)) return;
    const bool isClean = rubbing().wearDown(*grime_, {sounds::towel});
    smears_->setOpacity(grime_->opacity());
    if (!isClean) return;
    stage_ = Stage::Hammer;
    smears_->park();
    dismiss(*towel_);
    hints().Particle(grimePlace);
}

void View3_Kabat_Popup::pickHammer() {
    hammer_->stopActions();  // Caught in mid-swing, it would otherwise fly home out of the hand.
    hammer_->setZ(10);
    hints().Round1Indi1(looseParts_.front().nail);
}

void View3_Kabat_Popup::dropHammer() {
    const auto part =
        std::ranges::find_if(looseParts_, [this](const LoosePart& each) { return hammer_->touches(*each.sprite); });
    if (part == looseParts_.end()) {
        // A miss stays where it is, unless the player could not get at it there.
        if (!isOnScreen(*hammer_)) hammer_->setPosition(hammerHome);
        return;
    }
    strike(*part);
    looseParts_.erase(part);
    if (!looseParts_.empty()) return;
    Touch_Disable();
    finishAfter(3.0f);
}

void View3_Kabat_Popup::strike(const LoosePart& part) {
    hints().HideRound1();
    part.sprite->setPicture(mendedPart);
    hammer_->setPosition(part.hammerPlace);
    auto swing = sequence(rotateTo(0.1f, 10), rotateTo(0.1f, 0), soundEffect(sounds::hammer), rotateTo(0.1f, -10));
    hammer_->run(sequence(delay(0.2f), repeat(5, std::move(swing)), moveTo(0.3f, hammerHome)));
}

}  // namespace game
