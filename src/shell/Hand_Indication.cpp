/*
 * Each hint is an action run on its own sprite: wait, appear, repeat a cycle, then turn invisible
 * and park. Bursts are started by delayed call-backs that run on the arrow, so whatever stops the
 * arrow's actions must let the bursts go as well. `Bursts` counts the call-backs still due and
 * keeps its pointer only as long as one of them may need it.
 */
#include "shell/Hand_Indication.h"

#include <utility>

#include "app/Sounds.h"

using namespace engine;

namespace game {
namespace {

void putAway(Node& element) {
    element.stopActions();
    element.setOpacity(0);
    element.park();
}

// With endless `times` the closing fade and parking are never reached; the hint lasts until its
// actions are stopped.
void play(Node& element, Vec2 start, Action opening, int times, Action cycle) {
    element.setPosition(start);
    element.run(sequence(std::move(opening), repeat(times, std::move(cycle)), fadeOut(0), parkSelf()));
}

}  // namespace

Hand_Indication::Hand_Indication(int z)
    : hand_(addElement("Hand_Indication.png", {0.3f, 1})),
      ring_(addElement("round_indication.png", {0.5f, 0.5f})),
      arrow_(addElement("arrow.png", {0.5f, 0})) {
    setZ(z);
}

Sprite* Hand_Indication::addElement(std::string_view picture, Vec2 anchor) {
    auto* element = add<Sprite>(picture);
    element->setAnchor(anchor);
    putAway(*element);
    return element;
}

void Hand_Indication::OneWayMove(Vec2 from, Vec2 to, float wait, float moveTime, float scale, int times) {
    hand_->setScale(scale);
    // The last step jumps back while the hand is invisible; without it the second cycle would
    // begin at `to` and go nowhere.
    play(*hand_, from, delay(wait), times, sequence(fadeIn(0), moveTo(moveTime, to), fadeOut(0.5f), moveTo(0, from)));
}

void Hand_Indication::Blink(Vec2 point, float wait, float scale, int times) {
    hand_->stopActions();
    hand_->setScale(scale);
    play(*hand_, point, delay(wait), times, sequence(fadeIn(0.5f), fadeOut(0.5f)));
}

void Hand_Indication::HideHand() { putAway(*hand_); }

void Hand_Indication::Round1Indi1(Vec2 point, float wait, int times) {
    play(*ring_, point, sequence(delay(wait), fadeIn(0.1f)), times, sequence(scaleTo(0.4f, 1.1f), scaleTo(0.4f, 0.9f)));
}

void Hand_Indication::HideRound1() { putAway(*ring_); }

void Hand_Indication::Arrow(Vec2 point, float wait, float scale, int times) {
    callOffBursts();
    arrow_->stopActions();
    arrow_->setScale(scale);
    play(*arrow_, point, sequence(delay(wait), fadeIn(0)), times, jumpBy(0.5f, {0, 0}, 5));
}

void Hand_Indication::ArrowHide() {
    callOffBursts();
    putAway(*arrow_);
}

// The arrow's actions are about to stop, and with them every burst's call-back.
void Hand_Indication::callOffBursts() {
    small_.letGo();
    big_.letGo();
}

void Hand_Indication::Bursts::letGo() {
    if (newest) std::exchange(newest, nullptr)->removeWhenDone();
    callbacksDue = 0;
}

void Hand_Indication::Particle(Vec2 point, float wait, Burst burst) {
    Bursts& bursts = burst == Burst::Big ? big_ : small_;
    if (bursts.newest) bursts.newest->removeWhenDone();  // The call-backs due start the new one instead.
    bursts.newest = add<ParticleSystem>(bursts.recipe, point);
    bursts.newest->stop();
    ++bursts.callbacksDue;
    // The cheer sounds at the call, while the small burst's sound waits for the burst itself.
    if (burst == Burst::Big) playSound(sounds::cheer);
    arrow_->run(sequence(delay(wait), call([&bursts, burst] {
                             if (burst == Burst::Small) playSound(sounds::success);
                             bursts.newest->restart();
                             // Two calls 0.05 s apart, each with a wait of 0.1 s, leave 2 due. At
                             // 0.1 s the first call-back starts the second burst; at 0.15 s the
                             // other restarts it, the count reaches 0 and the burst is let go.
                             if (--bursts.callbacksDue == 0) bursts.letGo();
                         })));
}

}  // namespace game
