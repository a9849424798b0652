/*
 * Mends the speaker with drops that count only if they land on the right sprite, while stage_
 * decides which tool or part can be lifted. The screwdriver serves two stages, and each screw's
 * isOut tells whether it still needs turning in the current one. fittedPart_ stays in use
 * throughout: it is dragged off as the old part, marks where the new one must land, and then shows
 * the new picture.
 */
#include "cleaning/rooms/swimming/View_7_Speaker_Popup.h"

using namespace engine;

namespace game {
namespace {

constexpr auto oldPart = "PA7_Speaker_Tool_3.png";
constexpr auto newPart = "PA7_Speaker_Tool_4.png";
constexpr auto screwdriverFrame = "PA7_Speaker_Tool_%d.png";
constexpr float secondsToTurn = 3.0f;

}  // namespace

void View_7_Speaker_Popup::addContent() {
    place("PA7_Speaker_Part_1.png", {515, 466});
    screwdriverIcon_ = place("PA7_Speaker_Tool_0.png", {329, 234});
    fittedPart_ = placeMovable({.picture = oldPart, .sound = sounds::none}, {518, 396});
    discardedPart_ = placeHidden(oldPart, {518, 265});
    newPart_ = placeMovable({.picture = newPart, .sound = sounds::none}, {685, 265});
    // The last value delays the hint that follows if this screw is the last to come out: 0.5
    // seconds for the first screw, 3 for the second.
    screws_ = {addScrew("PA7_Speaker_Screw_1_%d.png", {577, 400}, {550, 346}, 0.5f),
               addScrew("PA7_Speaker_Screw_2_%d.png", {452, 402}, {412, 350}, secondsToTurn)};
    screwdriver_ = placeParked(numbered(screwdriverFrame, 1));

    carry(screwdriverIcon_, screwdriver_, {.sound = sounds::none}, Icon::Stays,
          {
              .when = [this] { return stage_ == Stage::Unscrew || stage_ == Stage::ScrewBack; },
              .dropped = [this] { dropScrewdriver(); },
          });
    carry(fittedPart_, {.when = during(stage_, Stage::TakeOffOldPart), .dropped = [this] { dropOldPart(); }});
    carry(newPart_, {.when = during(stage_, Stage::FitNewPart), .dropped = [this] { dropNewPart(); }});
    showDragHint(*screwdriverIcon_, *screws_.front().sprite, 0.5f);
}

View_7_Speaker_Popup::Screw View_7_Speaker_Popup::addScrew(std::string_view pattern, Vec2 position,
                                                           Vec2 screwdriverPlace, float hintWait) {
    return {place(numbered(pattern, 1), position), series(pattern, 3), screwdriverPlace, hintWait};
}

void View_7_Speaker_Popup::dropScrewdriver() {
    const bool takingOut = stage_ == Stage::Unscrew;
    // True for screws not yet handled in this stage: while taking out, those with isOut false;
    // while screwing back, those with isOut true. The screws may be done in either order.
    const auto isToTurn = [=](const Screw& screw) { return screw.isOut != takingOut; };
    const auto screw = std::ranges::find_if(
        screws_, [&](const Screw& each) { return isToTurn(each) && lands(*screwdriver_, *each.sprite); });
    if (screw == screws_.end()) return putBack(*screwdriverIcon_);

    turn(*screw);
    // turn flips isOut at once, so this check already counts the screw whose animation has just
    // begun.
    if (std::ranges::any_of(screws_, isToTurn)) return;
    if (takingOut) {
        stage_ = Stage::TakeOffOldPart;
        showDragHint(*fittedPart_, *discardedPart_, screw->hintWait);
    } else {
        stage_ = Stage::Done;
        finish(secondsToTurn);
    }
}

void View_7_Speaker_Popup::turn(Screw& screw) {
    // A copy, so that reversing it for the way back in leaves the screw's own frames in order.
    std::vector<std::string> frames = screw.frames;
    if (screw.isOut) std::ranges::reverse(frames);
    screw.isOut = !screw.isOut;
    screw.sprite->run(animate(frames, 0.9f));

    screwdriver_->setPosition(screw.screwdriverPlace);
    ScrewDriverAnimation();
    // Input is held for the three seconds of turning. The spinning runs alongside and never ends
    // by itself, so the closing call stops it. Holding screw by reference works because screws_ is
    // a fixed array in the popup, whose elements don't move.
    screwdriver_->run(sequence(holdingInput(sequence(delay(secondsToTurn), parkSelf())), call([this, &screw] {
                                   screwdriver_->stopActions();
                                   screw.sprite->hide();
                               })));
}

void View_7_Speaker_Popup::ScrewDriverAnimation() {
    screwdriver_->run(repeatForever(animate(series(screwdriverFrame, 2), 0.2f)));
}

void View_7_Speaker_Popup::dropOldPart() {
    // Tested before putBack, which sends the part home whether it landed or not. It has to go home
    // even when it is discarded, as the new part will be matched against it there.
    const bool putDown = lands(*fittedPart_, *discardedPart_);
    putBack(*fittedPart_);
    if (!putDown) return;
    stage_ = Stage::FitNewPart;
    fittedPart_->hide();
    discardedPart_->show();
    showDragHint(*newPart_, *fittedPart_, 3.0f);
}

void View_7_Speaker_Popup::dropNewPart() {
    if (!lands(*newPart_, *fittedPart_)) return putBack(*newPart_);
    stage_ = Stage::ScrewBack;
    newPart_->hide();
    fittedPart_->setPicture(newPart);
    fittedPart_->show();
    // The screws still have isOut set from the first round, which is just what makes
    // dropScrewdriver accept them again.
    for (const Screw& screw : screws_) screw.sprite->show();
    showDragHint(*screwdriverIcon_, *screws_.front().sprite, 0);
}

}  // namespace game
