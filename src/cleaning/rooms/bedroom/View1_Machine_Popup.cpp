/*
 * Runs a sewing machine from one handle. Pressing it starts a looping sound, an endless animation
 * and two 0.1 s timers, one feeding the carpet and one lengthening the seam; letting go stops them
 * all. The stitch count outlives each hold, so sewing resumes where it paused, until the count
 * passes the last picture and the popup finishes.
 */
#include "cleaning/rooms/bedroom/View1_Machine_Popup.h"

using namespace engine;

namespace game {
namespace {

constexpr auto handleUp = "PA1_Machine_Handle_4.png";
constexpr auto handleDown = "PA1_Machine_Handle_1.png";
constexpr auto upperPartFrame = "PA1_Machine_UpPart_%d.png";
constexpr auto threadFrame = "PA1_Machine_Doro_%d.png";
constexpr int stitchesInSeam = 19;

}  // namespace

void View1_Machine_Popup::addContent() {
    place("PA1_Machine_BackPart.png", {583, 479});
    handle_ = place(handleUp, {679, 493});
    carpet_ = place("PA1_Machine_Carpet.png", {445, 413});
    // The crack and the thread are children of the carpet, so they travel with it as it is fed.
    carpet_->add<Sprite>("PA1_Machine_Carpet_Crack.png", Vec2{231, 153});
    thread_ = carpet_->add<Sprite>(numbered(threadFrame, 1), Vec2{217, 152});
    thread_->hide();
    upperPart_ = place(numbered(upperPartFrame, 1), {484, 554});
    preload({handleDown, numbered(upperPartFrame, 2)});
    preload(series(threadFrame, stitchesInSeam));

    draggable(handle_, {
                           .when = [this] { return stitches_ <= stitchesInSeam; },
                           .pick = [this](Vec2) { startMachine(); },
                           .drop = [this] { stopMachine(); },
                       });
}

void View1_Machine_Popup::startMachine() {
    loopSound(sounds::needle);
    handle_->setPicture(handleDown);
    MachineAnimation();
    schedule(&View1_Machine_Popup::MoveCurtain, 0.1f);
    schedule(&View1_Machine_Popup::DoroAnimation, 0.1f);
}

void View1_Machine_Popup::stopMachine() {
    stopSounds();
    handle_->setPicture(handleUp);
    // The animation repeats forever and would go on without this.
    upperPart_->stopActions();
    unschedule(&View1_Machine_Popup::MoveCurtain);
    unschedule(&View1_Machine_Popup::DoroAnimation);
}

void View1_Machine_Popup::MachineAnimation() {
    upperPart_->run(repeatForever(animate(series(upperPartFrame, 2), 0.1f)));
}

void View1_Machine_Popup::MoveCurtain() { carpet_->setPosition(carpet_->position() + Vec2{0, 5}); }

void View1_Machine_Popup::DoroAnimation() {
    thread_->show();
    // Ticks 1 to 19 each show their own picture; tick 20 ends the seam, and the handle's condition
    // then refuses another pick.
    if (++stitches_ <= stitchesInSeam) return thread_->setPicture(numbered(threadFrame, stitches_));

    stopMachine();
    carpet_->run(moveTo(0.5f, {319, 430}));
    finish(1.0f, Ending::InputStaysOff);
}

}  // namespace game
