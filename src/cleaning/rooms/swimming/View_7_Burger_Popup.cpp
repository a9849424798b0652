/*
 * Turns single taps into a burger by asking wanted() which sprite counts at the moment and
 * ignoring taps elsewhere. The first tap starts the frying; each later one adds a layer, moves
 * stage_ on and makes the next thing blink.
 */
#include "cleaning/rooms/swimming/View_7_Burger_Popup.h"

using namespace engine;

namespace game {
namespace {

constexpr auto burgerWithLayers = "PA7_Burger_Texture_%d.png";

}  // namespace

void View_7_Burger_Popup::addContent() {
    place("PA7_Burger_Stove.png", {394, 402});
    place("PA7_Burger_Pan.png", {400, 451});
    burger_ = place(numbered(burgerWithLayers, layers_), {660, 423});
    patty_ = placeHidden("PA7_Burger_Tikki_1.png", {398, 456});
    meat_ = place("PA7_Burger_Tool_1.png", {336, 251});
    salad_ = place("PA7_Burger_Tool_2.png", {520, 238});
    top_ = place("PA7_Burger_Tool_3.png", {689, 241});
    hints().Blink(meat_->position(), 0.5f);
}

const Sprite* View_7_Burger_Popup::wanted() const {
    switch (stage_) {
        case Stage::Fry: return meat_;
        case Stage::TakePatty: return patty_;
        case Stage::AddSalad: return salad_;
        case Stage::AddTop: return top_;
        case Stage::Done: break;
    }
    return nullptr;
}

void View_7_Burger_Popup::onTouchesEnded(const Touch& touch) {
    // The sprites lie in the content's coordinates, so the touch is converted first. Once the
    // burger is done wanted() is null, and further taps do nothing.
    if (!wanted() || !wanted()->contains(content().toLocal(touch.location))) return;
    playSound(sounds::button);
    hints().HideHand();
    stage_ == Stage::Fry ? fryPatty() : addLayer();
}

void View_7_Burger_Popup::fryPatty() {
    stage_ = Stage::TakePatty;
    // The stage already allows taking the patty, so only this pause protects it while it fries: it
    // looks done after 2.0 seconds, and input returns after 2.5.
    pauseInput(2.5f);
    meat_->run(press(plainScale));
    patty_->show();
    patty_->run(sequence(delay(2.0f), call([this] { patty_->setPicture("PA7_Burger_Tikki_2.png"); })));
    hints().Blink(patty_->position(), 2.1f);
}

void View_7_Burger_Popup::addLayer() {
    // Relies on the order of the enum. From TakePatty, three taps lead through AddSalad and AddTop
    // to Done, while layers_ goes from 1 to 4.
    stage_ = static_cast<Stage>(static_cast<int>(stage_) + 1);
    patty_->hide();
    burger_->setPicture(numbered(burgerWithLayers, ++layers_));
    // Asked after the stage has moved on, so this is the next thing to tap, or null after the top.
    wanted() ? hints().Blink(wanted()->position(), 0) : finish(2.0f);
}

}  // namespace game
