/*
 * Leads the player through three stages, each drop that lands unlocking the next. One stuffing
 * sprite serves twice: it is hidden in the dirty bowl, then shown again with a clean picture when
 * the clean bowl is picked. Pins work differently: a single held pin follows the finger, while
 * nine fixed ones wait invisibly in the pillow and appear one by one as pinsPlaced_ grows.
 */
#include "cleaning/rooms/bedroom/View1_Pillow_Popup.h"

#include "cleaning/Stacking.h"

using namespace engine;

namespace game {
namespace {

const Carried dirtyStuffing{
    .picture = "PA1_Pillow_Crack_2.png",
    .heldPicture = "PA1_Move_Cottern_Dirty.png",
    .comesToFront = true,
};

constexpr auto cleanInTear = "PA1_Pillow_Crack_3.png";
constexpr auto cleanInHand = "PA1_Move_Cottern_Clean.png";
constexpr auto dirtyBowlFull = "PA1_Dirty_Bowl_2.png";
constexpr auto cleanBowlEmpty = "PA1_Clean_Bowl_1.png";
constexpr auto cleanBowlFull = "PA1_Clean_Bowl_2.png";
constexpr auto cushionFrame = "PA1_Pin_Tool_%d.png";
constexpr auto pinFrame = "PA1_Pin_Move_Tool_%d.png";

constexpr Vec2 fillingPlace{517, 470};
constexpr int pinCount = 9;
// Hints repeat after pins 1, 2 and 3; from the fourth on the player goes without.
constexpr int pinsFollowedByHint = 3;

}  // namespace

void View1_Pillow_Popup::addContent() {
    place("PA1_Pillow_Big.png", {524, 468});
    tear_ = place("PA1_Pillow_Crack_1.png", {525, 491});
    stuffing_ = placeMovable(dirtyStuffing, {518, 478});
    dirtyBowl_ = place("PA1_Dirty_Bowl_1.png", {341, 260});
    cleanBowl_ = place(cleanBowlFull, {518, 260});
    cushion_ = place(numbered(cushionFrame, 1), {686, 275});
    for (const std::string& picture : series(pinFrame, pinCount)) {
        pins_.push_back(place(picture, {527, 464}));
        // Opacity marks a pin's state: 0 while waiting, ghostOpacity once it has been picked, 255
        // when placed.
        pins_.back()->setOpacity(0);
        pins_.back()->setZ(11);
    }
    heldPin_ = placeParked(numbered(pinFrame, 1));
    heldPin_->setZ(15);
    preload({cleanInTear, cleanInHand, dirtyBowlFull, cleanBowlEmpty, cleanBowlFull});
    // One picture more than there are pins, because the full cushion needs one too.
    preload(series(cushionFrame, pinCount + 1));

    addDraggables();
    showDragHint(*stuffing_, *dirtyBowl_);
}

void View1_Pillow_Popup::addDraggables() {
    carry(stuffing_, {.when = during(stage_, Stage::PullOut), .dropped = [this] { dropDirtyStuffing(); }});
    // The same stuffing comes back clean, from the bowl.
    carry(cleanBowl_, stuffing_, {.jumpsToFinger = true}, Icon::Stays,
          {
              .when = during(stage_, Stage::Fill),
              .picked = [this] { pickCleanStuffing(); },
              .dropped = [this] { dropCleanStuffing(); },
              .returned = [this] { returnCleanStuffing(); },
          });
    draggable(cushion_, {
                            .when = [this] { return stage_ == Stage::Pin && pinsPlaced_ < pinCount; },
                            .pick = [this](Vec2) { pickPin(); },
                            .drag = [this](Vec2 point) { heldPin_->setPosition(point); },
                            .drop = [this] { dropPin(); },
                        });
}

void View1_Pillow_Popup::dropDirtyStuffing() {
    if (!lands(*stuffing_, *dirtyBowl_)) return putBack(*stuffing_);
    stage_ = Stage::Fill;
    // Lasts as long as the jump, so the clean bowl can't claim the stuffing sprite while it is
    // still in flight.
    pauseInput(0.5f);
    stuffing_->run(sequence(jumpTo(0.5f, dirtyBowl_->position(), 50), hideSelf(),
                            call([this] { dirtyBowl_->setPicture(dirtyBowlFull); })));
    hints().Particle(dirtyBowl_->position(), 0.5f);
    showDragHint(*cleanBowl_, *tear_);
}

void View1_Pillow_Popup::pickCleanStuffing() {
    cleanBowl_->setPicture(cleanBowlEmpty);
    stuffing_->setPicture(cleanInHand);
    stuffing_->show();
}

void View1_Pillow_Popup::dropCleanStuffing() {
    // The bowl is what was picked, so the bowl is put back; returnCleanStuffing() then hides the
    // stuffing and refills the bowl picture.
    if (!lands(*stuffing_, *tear_)) return putBack(*cleanBowl_);
    stage_ = Stage::Pin;
    pauseInput(0.5f);
    stuffing_->run(sequence(jumpTo(0.5f, fillingPlace, 50), call([this] { stuffing_->setPicture(cleanInTear); })));
    hints().Particle(fillingPlace, 0.5f);
    showDragHint(*cushion_, *tear_);
}

void View1_Pillow_Popup::returnCleanStuffing() {
    stuffing_->hide();
    cleanBowl_->setPicture(cleanBowlFull);
}

void View1_Pillow_Popup::pickPin() {
    acknowledgePick();
    showCushionWithout(pinsPlaced_ + 1);
    // The index stays within the nine pins because the cushion can't be picked once pinsPlaced_
    // reaches pinCount.
    pins_[pinsPlaced_]->setOpacity(ghostOpacity);
}

void View1_Pillow_Popup::dropPin() {
    if (!lands(*heldPin_, *tear_)) return returnPin();
    heldPin_->park();

    // Counts the pin only when it lands, so after a miss the next pick offers the same one.
    pins_[pinsPlaced_++]->setOpacity(255);
    if (pinsPlaced_ <= pinsFollowedByHint) showDragHint(*cushion_, *tear_);
    if (pinsPlaced_ < pinCount) return;
    finish(1.0f, Ending::InputOff);
}

void View1_Pillow_Popup::returnPin() {
    heldPin_->park();
    showCushionWithout(pinsPlaced_);
}

void View1_Pillow_Popup::showCushionWithout(std::size_t pins) {
    // Pictures count from 1: with no pins gone it is number 1, and with all nine gone number 10.
    cushion_->setPicture(numbered(cushionFrame, static_cast<int>(pins) + 1));
}

}  // namespace game
