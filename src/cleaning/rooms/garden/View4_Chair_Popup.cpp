/*
 * Repairs the chair in a fixed order of brush, saw and new leg, with stage_ letting one tool work
 * at a time. Brushing acts on every move, while the saw and the leg act when dropped on the stump.
 * That stump is one sprite throughout: its picture changes from broken to sawn to the fitted leg.
 */
#include "cleaning/rooms/garden/View4_Chair_Popup.h"

using namespace engine;

namespace game {
namespace {

const Carried brush{
    .picture = "PA4_Chair_PanelTool_1.png",
    .heldPicture = "PA4_Chair_UseTool_1.png",
    .grip = {-30, 50},
    .marker = {-40, 25},
};
const Carried saw{
    .picture = "PA4_Chair_PanelTool_2.png",
    .heldPicture = "PA4_Chair_UseTool_2.png",
    .grip = {-30, 40},
};
constexpr auto sawnStump = "PA4_Chair_Part_3.png";
constexpr auto fittedLeg = "PA4_Chair_Part_2.png";

}  // namespace

void View4_Chair_Popup::addContent() {
    place("PA4_Chair_Big_1.png", {498, 467});
    stump_ = place("PA4_Chair_Part_1.png", {527, 368});
    stains_ = {placeDirt("PA4_Chair_Dust_1.png", {527, 550}), placeDirt("PA4_Chair_Dust_2.png", {493, 474})};
    brush_ = placeMovable(brush, {345, 246});
    saw_ = placeMovable(saw, {519, 233});
    leg_ = placeMovable({"PA4_Chair_PanelTool_3.png"}, {683, 233});
    preload({sawnStump, fittedLeg});

    carry(brush_, {.when = during(stage_, Stage::Brush), .moved = [this] { RemoveChairDust(); }});
    carry(saw_, {.when = during(stage_, Stage::Saw), .dropped = [this] { dropSaw(); }});
    carry(leg_, {
                    .when = during(stage_, Stage::FitLeg),
                    .picked = [this] { leg_->setRotation(90); },
                    .dropped = [this] { dropLeg(); },
                });
}

void View4_Chair_Popup::RemoveChairDust() {
    if (!rubbing().rub(stains_, {sounds::brush})) return;
    stage_ = Stage::Saw;
    dismiss(*brush_);
}

void View4_Chair_Popup::dropSaw() {
    if (!lands(*saw_, *stump_)) return putBack(*saw_);
    stage_ = Stage::FitLeg;
    // Equals the sawing time, 5 x (0.3 + 0.3) s. The stage has already moved on, so without the
    // pause a leg fitted early would be overwritten by the sawn stump's picture.
    pauseInput(3.0f);
    saw_->setPosition({536, 421});
    saw_->run(sequence(repeat(5, sequence(moveTo(0.3f, {586, 404}), moveTo(0.3f, {515, 427}))), parkSelf(),
                       call([this] { stump_->setPicture(sawnStump); })));
}

void View4_Chair_Popup::dropLeg() {
    if (!lands(*leg_, *stump_)) {
        // Undoes the quarter turn given when the leg was picked, so it lies in the tray as before.
        leg_->setRotation(0);
        return putBack(*leg_);
    }
    stage_ = Stage::Mended;
    leg_->hide();
    stump_->setPicture(fittedLeg);
    hints().Particle(stump_->position());
    finish(1.0f);
}

}  // namespace game
