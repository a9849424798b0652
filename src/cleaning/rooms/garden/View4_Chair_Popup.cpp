#include "cleaning/rooms/garden/View4_Chair_Popup.h"

namespace game {
namespace {

constexpr auto brushOnTray = "PA4_Chair_PanelTool_1.png";
constexpr auto brushInHand = "PA4_Chair_UseTool_1.png";
constexpr auto sawOnTray = "PA4_Chair_PanelTool_2.png";
constexpr auto sawInHand = "PA4_Chair_UseTool_2.png";
constexpr auto sawnStump = "PA4_Chair_Part_3.png";
constexpr auto fittedLeg = "PA4_Chair_Part_2.png";
constexpr Vec2 brushHome{345, 246};
constexpr Vec2 sawHome{519, 233};
constexpr Vec2 legHome{683, 233};

}  // namespace

void View4_Chair_Popup::addContent() {
    place("PA4_Chair_Big_1.png", {498, 467});
    stump_ = place("PA4_Chair_Part_1.png", {527, 368});
    stains_ = {place("PA4_Chair_Dust_1.png", {527, 550}), place("PA4_Chair_Dust_2.png", {493, 474})};
    brush_ = place(brushOnTray, brushHome);
    saw_ = place(sawOnTray, sawHome);
    leg_ = place("PA4_Chair_PanelTool_3.png", legHome);
    preload({brushOnTray, brushInHand, sawOnTray, sawInHand, sawnStump, fittedLeg});

    draggable(brush_, {
                          .when = during(stage_, Stage::Brush),
                          .pick = [this](Vec2) { take(*brush_, brushInHand); },
                          .drag = [this](Vec2 point) { RemoveChairDust(point); },
                          .drop = [this] { returnToTray(*brush_, brushOnTray, brushHome); },
                      });
    draggable(saw_, {
                        .when = during(stage_, Stage::Saw),
                        .pick = [this](Vec2) { take(*saw_, sawInHand); },
                        .drag =
                            [this](Vec2 point) {
                                saw_->setPosition(point + Vec2{-30, 40});
                            },
                        .drop = [this] { dropSaw(); },
                    });
    draggable(leg_, {
                        .when = during(stage_, Stage::FitLeg),
                        .pick = [this](Vec2) { takeLeg(); },
                        .drag = [this](Vec2 point) { leg_->setPosition(point); },
                        .drop = [this] { dropLeg(); },
                    });
}

void View4_Chair_Popup::RemoveChairDust(Vec2 point) {
    brush_->setPosition(point + Vec2{-30, 50});
    rubbing().moveMarker(brush_->position() + Vec2{-40, 25});
    if (!rubbing().rub(stains_, {sounds::brush})) return;
    stage_ = Stage::Saw;
    dismiss(*brush_);
}

void View4_Chair_Popup::dropSaw() {
    if (!saw_->touches(*stump_)) return returnToTray(*saw_, sawOnTray, sawHome);
    stage_ = Stage::FitLeg;
    pauseInput(3.0f);
    saw_->setPosition({536, 421});
    saw_->run(sequence(repeat(5, sequence(moveTo(0.3f, {586, 404}), moveTo(0.3f, {515, 427}))), parkSelf(),
                       call([this] { stump_->setPicture(sawnStump); })));
}

void View4_Chair_Popup::takeLeg() {
    acknowledgePick();
    leg_->setRotation(90);
}

void View4_Chair_Popup::dropLeg() {
    if (!leg_->touches(*stump_)) {
        leg_->setRotation(0);
        return leg_->setPosition(legHome);
    }
    stage_ = Stage::Mended;
    leg_->hide();
    stump_->setPicture(fittedLeg);
    hints().Particle(stump_->position());
    finishAfter(1.0f);
}

}  // namespace game
