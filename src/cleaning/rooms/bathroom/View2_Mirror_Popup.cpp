/*
 * Takes the mirror through wiping, fitting the shard and gluing, in that order. addContent() lays
 * everything out and ties each carried thing to one value of stage_; wipe(), dropShard() and
 * dropTube() move stage_ on when their step succeeds and leave it alone otherwise, so a step can
 * be tried again. Gluing is the last stage and accepts no tool.
 */
#include "cleaning/rooms/bathroom/View2_Mirror_Popup.h"

using namespace engine;

namespace game {
namespace {

constexpr auto wholeMirror = "PA2_Mirror_Crack_2.png";
constexpr Vec2 clothGrip{0, -30};
constexpr RubRule wiping{.sound = sounds::towel, .step = 1};
constexpr float gluingTime = 3.0f;

}  // namespace

void View2_Mirror_Popup::addContent() {
    mirror_ = place("PA2_Mirror_Crack_1.png", {517, 478});
    crack_ = place("PA2_Mirror_Middle_Crack_1.png", {512, 502});
    glueLine_ = place("PA2_Mirror_Middle_Crack_2.png", {512, 502});
    // Transparent rather than hidden, so that dropTube() can fade it in over the crack.
    glueLine_->setOpacity(0);
    dust_ = placeDirt("PA2_Mirror_Dust.png", {525, 485});
    foldedCloth_ = place("PA2_Mirror_PnlTool_1.png", {334, 234});
    shard_ = placeMovable({.picture = "PA2_Mirror_PnlTool_2.png", .jumpsToFinger = true}, {513, 259});
    tube_ = placeMovable({.picture = "PA2_Mirror_PnlTool_3.png", .jumpsToFinger = true}, {682, 270});
    cloth_ = placeParked("PA1_Use_Tool_1.png");
    cloth_->setAnchor({0.5f, 0});
    preload({wholeMirror});

    carry(foldedCloth_, cloth_, {.jumpsToFinger = true, .grip = clothGrip}, Icon::Hides,
          {.when = during(stage_, Stage::Wipe), .moved = [this] { wipe(); }});
    carry(shard_, {.when = during(stage_, Stage::FitShard), .dropped = [this] { dropShard(); }});
    carry(tube_, {.when = during(stage_, Stage::Glue), .dropped = [this] { dropTube(); }});
    showDragHint(*foldedCloth_, *crack_);
}

void View2_Mirror_Popup::wipe() {
    const Vec2 spot = dust_->position();
    // The order counts: the dust wears down only while the cloth touches it.
    if (!cloth_->touches(*dust_) || !rubbing().wearDown(*dust_, wiping)) return;
    stage_ = Stage::FitShard;
    dismiss(*cloth_);
    // The folded cloth was hidden while its unfolded twin was carried.
    foldedCloth_->show();
    hints().Particle(spot);
    showDragHint(*shard_, *crack_);
}

// The mirror's picture takes in the wall, right down to the tray; the crack's spans just the glass.
// A shard that misses stays where it was let go.
void View2_Mirror_Popup::dropShard() {
    if (fitPart(*shard_, *crack_, *mirror_, wholeMirror, *tube_, Miss::StaysPut)) stage_ = Stage::Glue;
}

// So does a tube that misses.
void View2_Mirror_Popup::dropTube() {
    if (!lands(*tube_, *crack_)) return;
    stage_ = Stage::Gluing;
    loopSound(sounds::glue);
    tube_->setRotation(-90);
    tube_->setPosition({663, 586});
    // Six moves of 0.5 seconds make 3.0, the same as gluingTime, so the tube parks just as the
    // glue line is fully visible. Change them together.
    tube_->run(sequence(moveTo(0.5f, {643, 562}), moveTo(0.5f, {626, 517}), moveTo(0.5f, {568, 510}),
                        moveTo(0.5f, {579, 450}), moveTo(0.5f, {502, 462}), moveTo(0.5f, {471, 408}), parkSelf()));
    glueLine_->run(sequence(fadeIn(gluingTime), call(stopSounds)));
    hints().Particle(crack_->position(), gluingTime);
    finish(gluingTime + 0.5f);
}

}  // namespace game
