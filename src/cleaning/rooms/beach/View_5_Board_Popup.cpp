#include "cleaning/rooms/beach/View_5_Board_Popup.h"

namespace game {
namespace {

constexpr Vec2 boardHome{325, 236};
constexpr Vec2 nailsHome{515, 224};
constexpr Vec2 hammerHome{755, 242};

constexpr auto nailsOnTray = "PA5_Board_Pnl_2.png";
constexpr auto oneNail = "PA5_Nail_Ani_1.png";

std::vector<std::string> sinkingNail() { return series("PA5_Nail_Ani_%d.png", 4); }

}  // namespace

void View_5_Board_Popup::addContent() {
    place("PA5_Board_Big_1.png", {516, 457});
    fittedBoard_ = placeHidden("PA5_Board_Part.png", {516, 533});
    for (Fixing& fixing : fixings_) {
        fixing.hole = placeHidden("PA5_Board_Nail_Hole.png", fixing.place);
        fixing.nail = placeHidden(oneNail, fixing.place);
    }
    board_ = place("PA5_Board_Pnl_1.png", boardHome);
    nails_ = place(nailsOnTray, nailsHome);
    hammer_ = place("PA5_Board_Pnl_3.png", hammerHome);
    hammer_->setAnchor({1, 0.5f});
    preload({nailsOnTray});
    preload(sinkingNail());

    addTool(board_, Stage::FitBoard, &View_5_Board_Popup::dropBoard);
    addTool(nails_, Stage::SetNails, &View_5_Board_Popup::dropNail);
    addTool(hammer_, Stage::Hammer, &View_5_Board_Popup::dropHammer);
}

void View_5_Board_Popup::addTool(Sprite* tool, Stage stage, void (View_5_Board_Popup::*drop)()) {
    const auto pick = [this, tool](Vec2 point) {
        playSound(sounds::tap);
        tool->setPosition(point);
        if (tool == nails_) takeNail();
    };
    draggable(tool, {
                        .when = [this, stage] { return stage_ == stage; },
                        .pick = pick,
                        .drag =
                            [tool](Vec2 point) {
                                tool->setPosition(point + Vec2{0, 20});
                            },
                        .drop = [this, drop] { (this->*drop)(); },
                    });
}

void View_5_Board_Popup::dropBoard() {
    if (!board_->touches(*fittedBoard_)) return board_->setPosition(boardHome);
    stage_ = Stage::SetNails;
    board_->hide();
    board_->park();
    fittedBoard_->show();
    hints().Particle(fittedBoard_->position());
    for (const Fixing& fixing : fixings_) fixing.hole->show();
}

void View_5_Board_Popup::takeNail() {
    nails_->setPicture(oneNail);
    hints().HideRound1();  // It is still pulsing after a miss.
    hints().Round1Indi1(std::ranges::find_if_not(fixings_, &Fixing::isSet)->place);
}

void View_5_Board_Popup::dropNail() {
    for (const Fixing& fixing : fixings_) {
        if (fixing.isSet() || !nails_->touches(*fixing.hole)) continue;
        fixing.nail->show();
        hints().HideRound1();
        break;
    }
    nails_->setPicture(nailsOnTray);
    nails_->setPosition(nailsHome);
    if (std::ranges::all_of(fixings_, &Fixing::isSet)) stage_ = Stage::Hammer;
}

void View_5_Board_Popup::dropHammer() {
    const auto struck = std::ranges::find_if(
        fixings_, [this](const Fixing& fixing) { return !fixing.isDriven && hammer_->touches(*fixing.nail); });
    if (struck == fixings_.end()) return hammer_->setPosition(hammerHome);

    drive(*struck);
    if (!std::ranges::all_of(fixings_, &Fixing::isDriven)) return pauseInput(1.5f);
    stage_ = Stage::Mended;
    Touch_Disable();
    finishAfter(2.0f);
}

void View_5_Board_Popup::drive(Fixing& fixing) {
    fixing.isDriven = true;
    fixing.nail->run(animate(sinkingNail(), 0.3f));
    hammer_->setPosition(fixing.hammerPlace);
    hammer_->run(sequence(repeat(4, stroke(sounds::hammer)), moveTo(0, hammerHome)));
}

}  // namespace game
