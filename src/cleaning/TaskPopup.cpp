#include "cleaning/TaskPopup.h"

#include <utility>

#include "cleaning/Room.h"

using namespace engine;

namespace game {

void TaskPopup::init() {
    add<Sprite>("blackBg.png", windowCentre)->setOpacity(180);
    content_ = add<Layer>();
    content_->setZ(2);
    content_->setScale(interfaceScale() * 1.2f);
    hints_ = content_->add<Hand_Indication>(500);
    rubbing_ = content_->add<Rubbing>(*hints_);

    place("Common_Popup.png", {515, 470});
    if (tray_ != noTray) place(tray_, {510, 233});
    addContent();
}

Sprite* TaskPopup::placeHidden(std::string_view picture, Vec2 position) {
    Sprite* sprite = place(picture, position);
    sprite->hide();
    return sprite;
}

void TaskPopup::draggable(const Sprite* handle, Draggable behaviour) {
    draggables_.emplace_back(handle, std::move(behaviour));
}

void TaskPopup::carry(Movable* thing, const Carrying& carrying) {
    const auto pick = [this, thing, carrying](Vec2 point) {
        hints_->HideHand();
        thing->takeUp(point);
        if (carrying.picked) carrying.picked();
    };
    const auto drag = [this, thing, carrying](Vec2 point) {
        thing->follow(point);
        rubbing_->moveMarker(thing->workingEnd());
        if (carrying.moved) carrying.moved();
    };
    const auto drop = [thing, carrying] {
        if (!carrying.dropped) return thing->putBack();
        carrying.dropped();
        if (carrying.when() && thing->isOutOfReach()) thing->putBack();
    };
    draggable(thing, {carrying.when, pick, drag, drop});
}

Sprite* TaskPopup::rubbingTool(Sprite* icon, const Tool& tool, std::function<bool()> when,
                               std::function<void()> stroke) {
    Sprite* inUse = tool.addTo(*content_, plainScale);
    const auto pick = [this, icon](Vec2) {
        hints_->HideHand();
        icon->setOpacity(0);
    };
    const auto drag = [this, inUse, tool, stroke = std::move(stroke)](Vec2 point) {
        inUse->setPosition(point + tool.grip);
        rubbing_->moveMarker(point + tool.grip + tool.marker);
        stroke();
    };
    const auto drop = [icon, inUse] {
        icon->setOpacity(255);
        inUse->park();
    };
    draggable(icon, {std::move(when), pick, drag, drop});
    return inUse;
}

bool TaskPopup::onTouchesBegan(const Touch& touch) {
    const Vec2 point = content_->toLocal(touch.location);
    for (const auto& [handle, behaviour] : draggables_) {
        if (held_) break;
        if (!handle->contains(point) || !behaviour.when()) continue;
        held_ = &behaviour;
        if (behaviour.pick) behaviour.pick(point);
    }
    return true;
}

void TaskPopup::onTouchesMoved(const Touch& touch) {
    if (held_ && held_->drag) held_->drag(content_->toLocal(touch.location));
}

void TaskPopup::onTouchesEnded(const Touch& /*touch*/) {
    const Draggable* dropped = std::exchange(held_, nullptr);
    if (dropped && dropped->drop) dropped->drop();
}

void TaskPopup::acknowledgePick() {
    playSound(sounds::tap);
    hints_->HideHand();
}

void TaskPopup::dismiss(Sprite& tool) {
    letGo();
    stopSounds();
    tool.run(flyOff(tool));
}

void TaskPopup::showDragHint(const Node& from, const Node& to, float wait) {
    hints_->HideHand();
    hints_->OneWayMove(from.position(), to.position(), wait);
}

void TaskPopup::showRing(Vec2 target) {
    hints_->HideRound1();
    hints_->Round1Indi1(target);
}

void TaskPopup::finishAfter(float seconds) { scheduleOnce(&TaskPopup::LevelComplete, seconds); }

void TaskPopup::LevelComplete() {
    if (restoresInput_) Touch_Enable();
    dynamic_cast<Room&>(*parent()).taskSolved();
    removeFromParent();
}

}  // namespace game
