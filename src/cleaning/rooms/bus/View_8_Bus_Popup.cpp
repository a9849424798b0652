/*
 * Takes the repair through patch, paint and spray, with stage_ deciding which tool responds. The
 * patch is a plain drop, but brush and can work by rubbing, so their callbacks do a little at a
 * time and move the stage on when enough is done.
 */
#include "cleaning/rooms/bus/View_8_Bus_Popup.h"

#include "cleaning/rooms/bus/PaintCan.h"

namespace game {
namespace {

// Nearly opaque counts as painted, which spares the player the last faint strokes.
constexpr int coveredAt = 240;

constexpr Tool paintBrush{
    .carried = {.picture = "PA8_Bus_PnlTool_2.png",
                .heldPicture = "PA8_Bus_Brush.png",
                .sound = sounds::none,
                .marker = {-70, -75}},
    .anchor = {1, 0},
    .wobble = -10,
    .rub = {.sound = sounds::towel, .step = 1},
};

// Built by a lambda called on the spot, so a changed copy of the shared can is still a
// compile-time constant. Its rub settings are replaced by the defaults.
constexpr Tool quietCan = [] {
    Tool can = tools::paintCan.withRub({});
    can.carried.picture = "PA8_Bus_PnlTool_3.png";
    can.carried.marker = {-30, 100};
    return can;
}();

}  // namespace

void View_8_Bus_Popup::addContent() {
    place("PA8_Bus_BG_Popup.png", {518, 458});
    hole_ = place("PA8_Crack_Popup_1.png", {499, 586});
    barePatch_ = placeHidden("PA8_Crack_Popup_Big1.png", {497, 571});
    // Lies exactly over the bare patch at opacity 0, so raising the opacity looks like paint
    // covering it.
    paintedPatch_ = place("PA8_Crack_Popup_Big2.png", barePatch_->position());
    paintedPatch_->setOpacity(0);
    scratch_ = placeDirt("PA8_Crack_Popup_2.png", {633, 601});
    loosePatch_ = placeMovable({.picture = "PA8_Bus_PnlTool_1.png", .sound = sounds::none}, {341, 231});
    brushIcon_ = place(paintBrush.carried.picture, {537, 265});
    canIcon_ = place(quietCan.carried.picture, {689, 271});

    carry(loosePatch_, {.when = during(stage_, Stage::Patch), .dropped = [this] { dropPatch(); }});
    brush_ = rubbingTool(brushIcon_, paintBrush, during(stage_, Stage::Paint), [this] { ColorApplyMethod(); });
    can_ = rubbingTool(canIcon_, quietCan, during(stage_, Stage::Spray), [this] { removeWeldingDust(); });
    showDragHint(*loosePatch_, *hole_, 0.5f);
}

void View_8_Bus_Popup::dropPatch() {
    if (!lands(*loosePatch_, *hole_)) return putBack(*loosePatch_);
    stage_ = Stage::Paint;
    hole_->hide();
    loosePatch_->hide();
    barePatch_->show();
    showDragHint(*brushIcon_, *barePatch_, 0.5f);
}

void View_8_Bus_Popup::ColorApplyMethod() {
    if (!rubbing().reaches(*barePatch_)) return;
    rubbing().makeSound(paintBrush.rub);
    // With a step of 1, it takes 240 calls that reach the patch to get to coveredAt; the paint
    // then jumps from 240 to 255.
    paint_ = std::min(paint_ + paintBrush.rub.step, 255);
    paintedPatch_->setOpacity(paint_);
    if (paint_ < coveredAt) return;
    stage_ = Stage::Spray;
    paint_ = 255;
    paintedPatch_->setOpacity(paint_);
    dismiss(*brush_);
    showDragHint(*canIcon_, *scratch_, 0.5f);
}

void View_8_Bus_Popup::removeWeldingDust() {
    // Passes the single scratch as a list of one.
    if (!rubbing().rub({&scratch_, 1}, quietCan.rub)) return;
    stage_ = Stage::Done;
    dismiss(*can_);
    finish(2.0f);
}

}  // namespace game
