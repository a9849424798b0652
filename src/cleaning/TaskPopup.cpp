/*
 * Runs the life of a repair popup: it builds the frame, routes touches to what can be picked up,
 * and reports to the room on closing. A touch goes to the first ready handle in `draggables_`, and
 * `hand_` then feeds the moves and the drop to that handle's functions. Both public forms of
 * carrying fill in a `Carrier` and meet in one private `carry`, which also records the way back in
 * `waysBack_` for `putBack`.
 */
#include "cleaning/TaskPopup.h"

#include <utility>

#include "cleaning/Room.h"
#include "cleaning/Stacking.h"
#include "shell/Dimmer.h"

using namespace engine;

namespace game {

void TaskPopup::init() {
    // Twice as large, so that it reaches below the squeezed room and dims the strip at its foot too.
    add<Dimmer>(Dimmer::light, Dimmer::Blocks::Nothing)->setScale(2);
    // The layer comes first, as the hints and the rubbing node are its children, and `addContent`
    // comes last, because it may use all three.
    content_ = add<Layer>();
    content_->setZ(contentZ);
    content_->setScale(contentScale());
    hints_ = content_->add<Hand_Indication>(hintsZ);
    rubbing_ = content_->add<Rubbing>(*hints_);

    place("Common_Popup.png", {515, 470});
    if (tray_ != noTray) place(tray_, {510, 233});
    addContent();
}

Sprite* TaskPopup::placeParked(std::string_view picture) {
    Sprite* sprite = place(picture, {});
    sprite->park();
    return sprite;
}

Sprite* TaskPopup::placeHidden(std::string_view picture, Vec2 position) {
    Sprite* sprite = place(picture, position);
    sprite->hide();
    return sprite;
}

void TaskPopup::draggable(const Sprite* handle, Draggable behaviour) {
    draggables_.emplace_back(handle, std::move(behaviour));
}

// The one way of carrying. `thing` is what follows the finger, `handle` what the finger takes.
struct TaskPopup::Carrier {
    // Also the key under which `putBack` finds the way back.
    const Sprite* handle;
    std::function<void(Vec2 point)> takeUp;
    Sprite* thing;
    Carried held;
    std::function<void()> goBack;
};

// The functions made here outlive the call, so they hold copies of both arguments. What the
// pointers refer to must live as long as the popup takes touches.
void TaskPopup::carry(const Carrier& carrier, const Carrying& carrying) {
    const auto pick = [this, carrier, carrying](Vec2 point) {
        hints_->HideHand();
        carrier.takeUp(point);
        if (carrying.picked) carrying.picked();
    };
    const auto drag = [this, carrier, carrying](Vec2 point) {
        carrier.thing->setPosition(point + carrier.held.grip);
        // The marker moves before `moved` runs, so a stroke that rubs there tests the new place.
        // Its offset adds to the grip: the marker sits at point + grip + marker.
        rubbing_->moveMarker(carrier.thing->position() + carrier.held.marker);
        if (carrying.moved) carrying.moved();
    };
    const auto goBack = [carrier, carrying] {
        if (carrying.returned) carrying.returned();
        carrier.goBack();
    };
    // `emplace` leaves an existing entry alone, so a handle should be carried once; a second call
    // would not change its way back.
    waysBack_.emplace(carrier.handle, goBack);
    const auto drop = [carrier, carrying, goBack] {
        if (!carrying.dropped) return goBack();
        carrying.dropped();
        const Sprite& thing = *carrier.thing;
        // Judged by the centre in screen coordinates, since the content layer is scaled. A parked
        // thing is left out: it was put away on purpose, perhaps by `putBack` within `dropped`.
        const bool isOutOfReach =
            !thing.isParked() && !Rect::of(designSize).contains(thing.toScreen().apply(thing.size().centre()));
        // `when` is asked after `dropped`, which may have moved the popup to its next stage. A
        // thing no longer needed then stays where it was left.
        if (carrying.when() && isOutOfReach) goBack();
    };
    draggable(carrier.handle, {carrying.when, pick, drag, drop});
}

void TaskPopup::carry(Movable* thing, const Carrying& carrying) {
    // The thing is its own handle, so `putBack` takes the thing itself.
    carry({thing, [thing](Vec2 point) { thing->takeUp(point); }, thing, thing->kind(), [thing] { thing->putBack(); }},
          carrying);
}

void TaskPopup::carry(Sprite* icon, Sprite* copy, const Carried& held, Icon whileHeld, const Carrying& carrying) {
    const auto takeUp = [icon, copy, held, whileHeld](Vec2 point) {
        if (!held.sound.empty()) playSound(held.sound);
        if (whileHeld == Icon::Hides) icon->hide();
        if (whileHeld == Icon::Clears) icon->setOpacity(0);
        // Without the jump, the copy is not placed here but by the first drag.
        if (held.jumpsToFinger) copy->setPosition(point + held.grip);
    };
    const auto goBack = [icon, copy, whileHeld] {
        if (whileHeld == Icon::Hides) icon->show();
        if (whileHeld == Icon::Clears) icon->setOpacity(255);
        copy->park();
    };
    carry({icon, takeUp, copy, held, goBack}, carrying);
}

Sprite* TaskPopup::rubbingTool(Sprite* icon, const Tool& tool, std::function<bool()> when,
                               std::function<void()> stroke) {
    Sprite* inUse = tool.addTo(*content_, plainScale);
    // No `dropped` is given, so letting go parks the copy and shows the icon again.
    carry(icon, inUse, tool.carried, Icon::Clears, {.when = std::move(when), .moved = std::move(stroke)});
    return inUse;
}

bool TaskPopup::onTouchesBegan(const Touch& touch) {
    const Vec2 point = content_->toLocal(touch.location);
    const auto taken = std::ranges::find_if(
        draggables_, [&](const auto& each) { return each.first->contains(point) && each.second.when(); });
    if (taken != draggables_.end()) take(touch, taken->second, point);
    return true;
}

void TaskPopup::take(const Touch& touch, const Draggable& behaviour, Vec2 point) {
    // `pick` runs only once the hand has accepted the touch, so a refused touch changes no picture
    // and plays no sound.
    if (hand_.take(touch, {behaviour.drag, behaviour.drop}) && behaviour.pick) behaviour.pick(point);
}

void TaskPopup::onTouchesMoved(const Touch& touch) { hand_.move(touch, content_->toLocal(touch.location)); }

void TaskPopup::onTouchesEnded(const Touch& touch) { hand_.lift(touch); }

void TaskPopup::onTouchLost(const Touch& touch) { hand_.lose(touch); }

void TaskPopup::acknowledgePick() {
    playSound(sounds::tap);
    hints_->HideHand();
}

void TaskPopup::dismiss(Sprite& tool) {
    // Let go first, or a further move of the finger would pull the tool out of its flight, and the
    // drop could bring it back.
    letGo();
    stopSounds();
    tool.run(flyOff(tool));
}

bool TaskPopup::fitPart(Movable& part, const Sprite& crack, Sprite& whole, std::string_view mended, const Node& tool,
                        Miss miss) {
    if (!lands(part, crack)) {
        // `putBack` also runs the part's `returned`; a part that stays put skips it.
        if (miss == Miss::GoesBack) putBack(part);
        return false;
    }
    part.hide();
    whole.setPicture(mended);
    hints_->Particle(whole.position(), 0);
    showDragHint(tool, crack);
    return true;
}

void TaskPopup::showDragHint(const Node& from, const Node& to, float wait) {
    hints_->HideHand();
    hints_->OneWayMove(from.position(), to.position(), wait);
}

void TaskPopup::showRing(Vec2 target) {
    hints_->HideRound1();
    hints_->Round1Indi1(target);
}

void TaskPopup::finish(float seconds, Ending ending) {
    // Stored because `LevelComplete` may run later, from the timer. With zero seconds it runs at
    // once, and the popup has left the room by the time `finish` returns.
    ending_ = ending;
    if (ending != Ending::InputOn) holdInputToTheEnd();
    if (seconds <= 0) return LevelComplete();
    scheduleOnce(&TaskPopup::LevelComplete, seconds);
}

void TaskPopup::LevelComplete() {
    // The parent must be a `Room`, or the cast throws. The room is told while the popup is still
    // its child, and removal comes last.
    auto& room = dynamic_cast<Room&>(*parent());
    room.taskSolved(ending_ == Ending::InputStaysOff);
    removeFromParent();
}

}  // namespace game
