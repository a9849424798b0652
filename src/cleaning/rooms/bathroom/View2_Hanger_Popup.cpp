#include "cleaning/rooms/bathroom/View2_Hanger_Popup.h"

using namespace engine;

namespace game {
namespace {

constexpr auto joinedRod = "PA2_Hanger_2.png";
// Where the torch's flame ends, in its own picture: once it is turned to weld, that is on the crack.
constexpr Vec2 flameEnd{9, 87};

}  // namespace

void View2_Hanger_Popup::addContent() {
    rod_ = place("PA2_Hanger_1.png", {507, 475});
    crack_ = placeHidden("PA2_Hanger_Crack.png", {453, 552});
    part_ = placeMovable({.picture = "PA2_Hanger_Pnl_BreakPart.png", .jumpsToFinger = true}, {340, 230});
    welder_ = placeMovable({.picture = "PA2_Hanger_Welding_Machine.png", .jumpsToFinger = true}, {680, 280});
    sparks_ = welder_->add<ParticleSystem>("WeldingParticle.plist", flameEnd);
    sparks_->stop();
    preload({joinedRod});

    carry(part_, {.when = during(stage_, Stage::FitPart), .dropped = [this] { dropPart(); }});
    carry(welder_, {.when = during(stage_, Stage::Weld), .dropped = [this] { dropWelder(); }});
    showDragHint(*part_, *crack_);
}

// A part that misses goes back to the tray.
void View2_Hanger_Popup::dropPart() {
    if (fitPart(*part_, *crack_, *rod_, joinedRod, *welder_, Miss::GoesBack)) stage_ = Stage::Weld;
}

// After a miss the welder stays where it was let go.
void View2_Hanger_Popup::dropWelder() {
    if (!lands(*welder_, *crack_)) return;
    stage_ = Stage::Welded;
    playSound(sounds::weld);
    welder_->setRotation(-30);
    welder_->setPosition({497, 528});
    sparks_->restart();
    run(sequence(delay(1.5f), call(stopSounds), call([this] { finish(0); })));
}

}  // namespace game
