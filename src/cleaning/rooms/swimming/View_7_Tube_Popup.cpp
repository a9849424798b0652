/*
 * Patches the tube in three steps, each of which moves stage_ on before its animation starts, so a
 * tool can't be used twice. Glue and tape are both tested against the rip and go back if they miss
 * it.
 */
#include "cleaning/rooms/swimming/View_7_Tube_Popup.h"

using namespace engine;

namespace game {
namespace {

constexpr Vec2 grip{0, -30};
constexpr auto tippedGlue = "PA7_Tube_Pnl_Tool_4.png";
constexpr RubRule wiping{.sound = sounds::towel, .step = 1};

}  // namespace

void View_7_Tube_Popup::addContent() {
    const Sprite* tube = place("PA7_Tube_Big.png", {520, 470});
    rip_ = place("PA7_Tube_Glue_1.png", {527, 375});
    glueLine_ = place("PA7_Tube_Glue_2.png", rip_->position());
    glueLine_->setOpacity(0);
    dust_ = placeDirt("PA7_Tube_Dust.png", tube->position());
    Sprite* towelIcon = place("PA7_Tube_Pnl_Tool_1.png", {337, 230});
    glue_ = placeMovable({.picture = "PA7_Tube_Pnl_Tool_2.png", .sound = sounds::none, .grip = grip}, {516, 268});
    tape_ = placeMovable({.picture = "PA7_Tube_Pnl_Tool_3.png", .sound = sounds::none, .grip = grip}, {685, 254});
    tapeStrip_ = placeHidden("PA7_Tube_TapBig.png", {407, 381});
    // Anchored at its left end and squeezed to no width, so that dropTape can unroll it to the
    // right by scaling it.
    tapeStrip_->setAnchor({0, 0.5f});
    tapeStrip_->setScale({0, 1});
    preload({tippedGlue});

    // What comes back is the towel to dismiss later, kept apart from the icon that only the first
    // hint needs.
    towel_ = rubbingTool(towelIcon, tools::towel, during(stage_, Stage::Wipe), [this] { CleanDust(); });
    carry(glue_, {.when = during(stage_, Stage::Glue), .dropped = [this] { dropGlue(); }});
    carry(tape_, {.when = during(stage_, Stage::Tape), .dropped = [this] { dropTape(); }});
    showDragHint(*towelIcon, *tube, 0.5f);
}

void View_7_Tube_Popup::CleanDust() {
    // rub takes a range of dirt, so the single patch is passed as a range of one.
    if (!rubbing().rub({&dust_, 1}, wiping)) return;
    stage_ = Stage::Glue;
    dismiss(*towel_);
    showDragHint(*glue_, *rip_, 0.5f);
}

void View_7_Tube_Popup::dropGlue() {
    if (!lands(*glue_, *rip_)) return putBack(*glue_);
    stage_ = Stage::Tape;
    // Covers the glue's two moves of one second each. The line fades in within 1.8 seconds, just
    // before the tube of glue is gone, and the next hint waits for the full 2.
    pauseInput(2.0f);
    glue_->setPicture(tippedGlue);
    glue_->setPosition({494, 410});
    glue_->run(sequence(moveTo(1.0f, {572, 428}), moveTo(1.0f, {649, 418}), parkSelf()));
    glueLine_->run(fadeIn(1.8f));
    showDragHint(*tape_, *glueLine_, 2.0f);
}

void View_7_Tube_Popup::dropTape() {
    if (!lands(*tape_, *rip_)) return putBack(*tape_);
    stage_ = Stage::Done;
    tape_->setPosition({504, 371});
    // The roll travels for one second, the same time the strip takes to widen, so the tape seems
    // to come off it.
    tape_->run(sequence(moveTo(1.0f, {672, 382}), parkSelf()));
    tapeStrip_->show();
    tapeStrip_->run(scaleTo(1.0f, plainScale));
    hints().Particle(glueLine_->position(), 1.3f);
    finish(2.0f, Ending::InputOff);
}

}  // namespace game
