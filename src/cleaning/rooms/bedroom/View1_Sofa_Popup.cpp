/*
 * Runs the sofa repair as a chain of stages, where each tool can be carried only in its own stage.
 * The pliers must succeed twice, once per spring half, before the new spring unlocks; the needle
 * follows. Drops that miss return the tool, and drops that land start timed actions whose
 * callbacks move the work on or finish the popup.
 */
#include "cleaning/rooms/bedroom/View1_Sofa_Popup.h"

using namespace engine;

namespace game {
namespace {

constexpr auto threadFrame = "PA1_Doro_Tool_%d.png";

constexpr int stitches = 9;
constexpr float secondsPerStitch = 0.3f;

}  // namespace

void View1_Sofa_Popup::addContent() {
    place("PA1_SP_Sofa.png", {516, 484});
    tear_ = place("PA1_SP_Sofa_Crack.png", {482, 436});
    fittedSpring_ = placeHidden("PA1_SP_Spring_Inside_Sofa.png", {489, 425});
    pieces_ = {{
        {place("PA1_SP_Spring_Break_1.png", {433, 412}), {497, 388}},
        {place("PA1_SP_Spring_Break_2.png", {524, 448}), {599, 415}},
    }};
    pliers_ = place("PA1_SP_Clip.png", {336, 229});
    newSpring_ =
        placeMovable({.picture = "PA1_SP_Spring_Tool.png", .heldPicture = "PA1_SP_Spring_Use.png"}, {517, 238});
    needle_ = place("PA1_SP_Niddle_Tool.png", {697, 235});
    heldPliers_ = placeParked("PA1_SP_Clip_Use_1.png");
    thread_ = placeHidden(numbered(threadFrame, 1), {488, 431});
    heldNeedle_ = placeParked("PA1_SP_Niddle_Use.png");
    // Mirrors the needle picture left to right.
    heldNeedle_->setScale({-1, 1});
    preload(series(threadFrame, stitches));

    addDraggables();
    showDragHint(*pliers_, *tear_);
}

void View1_Sofa_Popup::addDraggables() {
    carry(pliers_, heldPliers_, {.jumpsToFinger = true}, Icon::Hides,
          {.when = during(stage_, Stage::PullOut), .dropped = [this] { dropPliers(); }});
    carry(newSpring_, {.when = during(stage_, Stage::FitSpring), .dropped = [this] { dropSpring(); }});
    carry(needle_, heldNeedle_, {}, Icon::Hides,
          {.when = during(stage_, Stage::Sew), .dropped = [this] { dropNeedle(); }});
}

void View1_Sofa_Popup::dropPliers() {
    for (BrokenPiece& piece : pieces_) {
        // Halves already pulled are skipped, so the pliers can't take the same one twice; if both
        // are under the pliers, the first in the array wins.
        if (!piece.isPulledOut && lands(*heldPliers_, *piece.sprite)) return pull(piece);
    }
    putBack(*pliers_);
}

void View1_Sofa_Popup::pull(BrokenPiece& piece) {
    // Set before the animation, since afterPull() counts this half too.
    piece.isPulledOut = true;
    // Shared by pliers and half, so they wait 0.5 s and then slide left together for 0.7 s.
    const auto tug = [] { return sequence(delay(0.5f), moveBy(0.7f, {-400, 0})); };
    pauseInput(1.5f);
    heldPliers_->setPosition(piece.grip);
    heldPliers_->run(sequence(tug(), parkSelf()));
    piece.sprite->run(sequence(tug(), hideSelf(), call([this] { afterPull(); })));
    // A successful pull doesn't go through putBack(), so the icon is brought back here, just as
    // the 1.5 s input pause ends.
    pliers_->run(sequence(delay(1.5f), showSelf()));
}

void View1_Sofa_Popup::afterPull() {
    if (!std::ranges::all_of(pieces_, &BrokenPiece::isPulledOut)) return showDragHint(*pliers_, *tear_);
    stage_ = Stage::FitSpring;
    showDragHint(*newSpring_, *tear_);
}

void View1_Sofa_Popup::dropSpring() {
    if (!lands(*newSpring_, *tear_)) return putBack(*newSpring_);
    stage_ = Stage::Sew;
    newSpring_->setPosition({497, 425});
    newSpring_->run(scaleTo(0.5f, 0));
    // Waits until the loose spring has shrunk to nothing, so the two swap without overlapping.
    fittedSpring_->run(sequence(delay(0.5f), showSelf()));
    hints().Particle(newSpring_->position(), 0);
    showDragHint(*needle_, *tear_);
}

void View1_Sofa_Popup::dropNeedle() {
    if (lands(*heldNeedle_, *tear_)) return sew();
    putBack(*needle_);
}

void View1_Sofa_Popup::sew() {
    // A stage of its own, so the needle can't be picked again while it sews.
    stage_ = Stage::Sewing;
    thread_->show();
    thread_->run(animate(series(threadFrame, stitches), secondsPerStitch));
    // One wobble takes 3 x 0.1 s, the same as secondsPerStitch, so the needle sounds once per
    // stitch.
    heldNeedle_->run(repeatForever(
        sequence(rotateTo(0.1f, 10), rotateTo(0.1f, 0), rotateTo(0.1f, -10), soundEffect(sounds::needle))));
    heldNeedle_->setPosition({310, 332});
    // 9 stitches x 0.3 s give 2.7 s, matching the thread's animation.
    heldNeedle_->run(
        sequence(moveTo(stitches * secondsPerStitch, {436, 391}), parkSelf(), call([this] { finish(1.0f); })));
}

}  // namespace game
