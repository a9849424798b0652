/*
 * Runs the cleaning as three steps kept in order by stage_: scrub() wears the stain down as the
 * brush moves, dropBottle() pours the cleaner and dropFlusher() washes everything away.
 * addContent() must place the pieces first, as the handlers use them without checking. A bottle or
 * flusher that misses the murk is put back with stage_ unchanged, so the player can try again.
 */
#include "cleaning/rooms/bathroom/View2_Toilet_Popup.h"

#include "engine/scene/ProgressTimer.h"

using namespace engine;

namespace game {
namespace {

constexpr auto whirlFrame = "PA2_Toilet_Flusher_%d.png";
constexpr RubRule scrubbing{.sound = sounds::towel, .step = 1};
constexpr float pouringTime = 2.0f;
constexpr float flushingTime = 2.0f;

}  // namespace

void View2_Toilet_Popup::addContent() {
    place("PA2_Toilet_Big.png", {513, 473});
    splashes_ = place("PA2_Toilet_Dust_3.png", {511, 407});
    murk_ = place("PA2_Toilet_Dust_1.png", {509, 418});
    stain_ = placeDirt("PA2_Toilet_Dust_2.png", {506, 439});
    cleaner_ = content().add<ProgressTimer>("PA2_Toilet_Dust_4.png", ProgressTimer::Type::Radial, Vec2{508, 418});
    cleaner_->hide();
    addGerms();
    brush_ = placeMovable({"PA2_Toilet_Pnl_1.png"}, {338, 241});
    flusher_ = placeMovable({.picture = "PA2_Toilet_Pnl_2.png", .heldPicture = "PA2_Toilet_Flusher_1.png"}, {689, 248});
    bottle_ = placeMovable({"PA2_Toilet_Pnl_3.png"}, {513, 259});
    bottle_->setScale(0.7f);
    whirl_ = placeHidden(numbered(whirlFrame, 1), {511, 426});
    // The first frame is already loaded by the hidden whirl; this fetches the second before the
    // flush needs it.
    preload({numbered(whirlFrame, 2)});

    carry(brush_, {.when = during(stage_, Stage::Scrub), .moved = [this] { scrub(); }});
    carry(bottle_, {.when = during(stage_, Stage::Pour), .dropped = [this] { dropBottle(); }});
    carry(flusher_, {.when = during(stage_, Stage::Flush), .dropped = [this] { dropFlusher(); }});
    showDragHint(*brush_, *stain_);
}

// They start at different times, so that they do not all pulse as one.
void View2_Toilet_Popup::addGerms() {
    // One pulse takes a second, half of it shrinking to 0.9 and half growing back. The germs are
    // kept in germs_ for the flush.
    const auto addGerm = [this](int kind, Vec2 position, int wait) {
        germs_.push_back(place(numbered("PA2_Toilet_Germs_%d.png", kind), position));
        germs_.back()->run(sequence(delay(static_cast<float>(wait)),
                                    repeatForever(sequence(scaleTo(0.5f, 0.9f), scaleTo(0.5f, 1.0f)))));
    };
    addGerm(1, {464, 420}, rng().between(1, 3));
    addGerm(2, {518, 486}, rng().between(1, 3));
    addGerm(3, {572, 412}, rng().between(1, 3));
    addGerm(1, {521, 367}, 0);
}

void View2_Toilet_Popup::scrub() {
    const Vec2 spot = stain_->position();
    if (!brush_->touches(*stain_) || !rubbing().wearDown(*stain_, scrubbing)) return;
    stage_ = Stage::Pour;
    dismiss(*brush_);
    hints().Particle(spot);
    showDragHint(*bottle_, *murk_);
}

void View2_Toilet_Popup::dropBottle() {
    if (!lands(*bottle_, *murk_)) return putBack(*bottle_);
    stage_ = Stage::Flush;
    bottle_->setRotation(-90);
    bottle_->setPosition({560, 493});
    // Four moves of 0.5 seconds lead round the bowl and back to {560, 493}, which matches the two
    // seconds of pouringTime that the cleaner takes to fill in.
    bottle_->run(sequence(moveTo(0.5f, {629, 416}), moveTo(0.5f, {548, 332}), moveTo(0.5f, {475, 431}),
                          moveTo(0.5f, {560, 493}), parkSelf()));
    cleaner_->show();
    cleaner_->run(progressFromTo(pouringTime, 0, 100));
    // The hint waits until the pouring is over.
    showDragHint(*flusher_, *murk_, pouringTime);
}

void View2_Toilet_Popup::dropFlusher() {
    if (!lands(*flusher_, *murk_)) return putBack(*flusher_);
    stage_ = Stage::Flushing;
    flusher_->hide();
    whirl_->show();
    whirl_->run(repeatForever(animate(series(whirlFrame, 2), 0.2f)));
    // Runs beside the endless frame loop and ends the show: ten hops in two seconds, with no net
    // movement, then the whirl hides itself.
    whirl_->run(sequence(jumpBy(flushingTime, {0, 0}, 10, 10), hideSelf()));
    for (Sprite* washedAway : {murk_, splashes_, cleaner_}) washedAway->run(fadeOut(flushingTime));
    for (Sprite* germ : germs_) {
        // The endless pulse also sets the scale and would work against the shrinking.
        germ->stopActions();
        germ->run(scaleTo(1.5f, 0.0f));
    }
    // Half a second after the fades end, so at 2.5 seconds.
    finish(flushingTime + 0.5f);
}

}  // namespace game
