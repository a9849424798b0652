#include "cleaning/rooms/garden/View4_Cage_Popup.h"

namespace game {
namespace {

constexpr auto welderOnTray = "PA4_Cage_PnlTool_2.png";
constexpr auto welderInHand = "PA4_Cage_PnlTool_2_1.png";
constexpr Vec2 welderHome{691, 238};
constexpr float weldingTime = 2.0f;

}  // namespace

void View4_Cage_Popup::addContent() {
    place("PA4_Cage_Big.png", {515, 480});
    Sprite* dirt = place("PA4_Cage_Dust.png", {515, 480});
    crack_ = place("PA4_Cage_Crack.png", {521, 362});
    welder_ = place(welderOnTray, welderHome);
    addWash({{508, 522}, {473, 464}, {513, 427}}, {dirt});
    preload({welderOnTray, welderInHand});

    draggable(welder_, {
                           .when = [this] { return isWashed() && !welded_; },
                           .pick = [this](Vec2) { takeWelder(); },
                           .drag =
                               [this](Vec2 point) {
                                   welder_->setPosition(point + Vec2{0, 50});
                               },
                           .drop = [this] { dropWelder(); },
                       });
}

void View4_Cage_Popup::takeWelder() {
    hints().Round1Indi1({518, 372});
    lift(*welder_);
    welder_->setPicture(welderInHand);
}

void View4_Cage_Popup::dropWelder() {
    if (!welder_->touches(*crack_)) return returnToTray(*welder_, welderOnTray, welderHome);
    welded_ = true;
    hints().HideRound1();
    pauseInput(weldingTime);
    playSound(sounds::weld);
    welder_->setPosition({590, 361});
    welder_->run(sequence(delay(weldingTime), parkSelf()));
    crack_->run(fadeOut(weldingTime));
    finishAfter(weldingTime + 1.0f);
}

}  // namespace game
