#include "cleaning/rooms/bathroom/View2_Hanger_Popup.h"

namespace game {
namespace {

constexpr auto joinedRod = "PA2_Hanger_2.png";
constexpr Vec2 partHome{340, 230};

}  // namespace

void View2_Hanger_Popup::addContent() {
    rod_ = place("PA2_Hanger_1.png", {507, 475});
    crack_ = placeHidden("PA2_Hanger_Crack.png", {453, 552});
    part_ = place("PA2_Hanger_Pnl_BreakPart.png", partHome);
    welder_ = place("PA2_Hanger_Welding_Machine.png", {680, 280});
    sparks_ = welder_->add<ParticleSystem>("WeldingParticle.plist", Vec2{18, 128});
    sparks_->stop();
    preload({joinedRod});

    carry(part_, during(stage_, Stage::FitPart), [this] { dropPart(); });
    carry(welder_, during(stage_, Stage::Weld), [this] { dropWelder(); });
    showDragHint(*part_, *crack_);
}

void View2_Hanger_Popup::dropPart() {
    if (!part_->touches(*crack_)) return part_->setPosition(partHome);
    stage_ = Stage::Weld;
    part_->hide();
    rod_->setPicture(joinedRod);
    hints().Particle(rod_->position(), 0);
    showDragHint(*welder_, *crack_);
}

// After a miss the welder stays where it was let go.
void View2_Hanger_Popup::dropWelder() {
    if (!welder_->touches(*crack_)) return;
    stage_ = Stage::Welded;
    playSound(sounds::weld);
    welder_->setRotation(-30);
    welder_->setPosition({497, 528});
    sparks_->restart();
    run(sequence(delay(1.5f), call(stopSounds), call([this] { LevelComplete(); })));
}

}  // namespace game
