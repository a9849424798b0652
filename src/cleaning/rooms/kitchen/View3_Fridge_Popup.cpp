/*
 * Runs the fridge as a chain of stages in which finishing one job unlocks the next. Everything is
 * created up front, and stage_ alone decides which thing can be picked up. Rubbing moves the game
 * on through the first two stages, while counters do so in the last two: thrownOut_ for fruit the
 * bin has taken, restocked_ for fruit put back. restocked_ is also the index into fruits_ of the
 * fruit that the basket gives next.
 */
#include "cleaning/rooms/kitchen/View3_Fridge_Popup.h"

#include "cleaning/RoomSheet.h"

using namespace engine;

namespace game {
namespace {

const Family stains{"PA3_Fridge_Towel_Dust_%d.png",
                    {{434, 460}, {438, 558}, {435, 362}, {628, 534}, {624, 454}, {628, 376}},
                    Fit::Plain};
const Family webs{"PA3_Fridge_Web_%d.png", {{511, 522}, {375, 520}, {489, 376}}, Fit::Plain};
// The order matters twice: it numbers the pictures from 1, so {407, 414} gets the files ending in
// _1 and {407, 479} those ending in _6, and it is the order in which fresh fruit is handed out.
constexpr Vec2 fruitPlaces[] = {{407, 414}, {494, 415}, {497, 488}, {486, 562}, {397, 563}, {407, 479}};

constexpr Vec2 binEntry{124, 244};

// Rotten fruit goes as the rooms' trash goes: it grows as it is lifted, and rides above the finger.
constexpr Carried rottenFruit{.sound = sounds::none, .grip = carryOffset};

}  // namespace

void View3_Fridge_Popup::addContent() {
    fridge_ = place("PA3_Fridge_BG.png", {521, 468});
    addFruit();
    stains_ = stains.addTo<Dirt>(content());
    webs_ = webs.addTo<Dirt>(content());
    bin_ = content().add<Dustbin>(Dustbin::Side::Left, plainScale * 0.8f);
    towel_ = placeMovable(teaTowel, {337, 232});
    brush_ = placeMovable({.picture = "PA3_Fridge_PnlTool_2.png", .marker = {-65, 80}}, {555, 200});
    brush_->setAnchor({1, 0});
    basket_ = place("PA3_Fridge_PnlTool_3.png", {681, 254});

    // Comes after everything is placed, because the handlers are attached to these pointers and
    // each fruit's handlers keep a copy of its Fruit.
    addDraggables();
    showDragHint(*towel_, *fridge_);
}

void View3_Fridge_Popup::addFruit() {
    for (int number = 1; const Vec2 spot : fruitPlaces) {
        // A named string keeps the text alive while placeMovable reads it through kind, which is a
        // copy because rottenFruit is constant.
        const std::string rotten = numbered("PA3_Fridge_Fruit_Trash_%d.png", number);
        Carried kind = rottenFruit;
        kind.picture = rotten;
        fruits_.push_back({
            .place = spot,
            .rotten = placeMovable(kind, spot),
            .shadow = placeHidden(numbered("PA3_Fridge_Fruit_Shadow_%d.png", number), spot),
            .fresh = placeParked(numbered("PA3_Fridge_Fruit_Fresh_%d.png", number)),
        });
        fruits_.back().fresh->setZ(carriedZ + 1);  // Over the last rotten fruit, still tumbling into the bin.
        ++number;
    }
}

void View3_Fridge_Popup::addDraggables() {
    carry(towel_, {
                      .when = during(stage_, Stage::Wipe),
                      .picked = [this] { rubbing().showArrows(stains_); },
                      .moved = [this] { RemoveTowelDust(); },
                      .returned = [this] { rubbing().hideArrows(); },
                  });
    carry(brush_, {
                      .when = during(stage_, Stage::Dust),
                      .picked = [this] { pickBrush(); },
                      .moved = [this] { RemoveJaliDust(); },
                      .returned = [this] { returnBrush(); },
                  });
    for (const Fruit& fruit : fruits_) {
        // Rotten fruit may go in any order. One that is still moving, for instance on its way into
        // the bin, can't be picked up again, so it isn't counted twice.
        carry(fruit.rotten,
              {
                  .when = [this, fruit] { return stage_ == Stage::ThrowOut && !fruit.rotten->isRunningActions(); },
                  .picked = [fruit] { liftTrash(*fruit.rotten, plainScale); },
                  .dropped = [this, fruit] { dropRotten(fruit); },
              });
    }
    // The basket itself stays put; dragging from it moves the fresh fruit whose turn it is.
    draggable(basket_, {
                           .when = during(stage_, Stage::Restock),
                           .pick = [this](Vec2 point) { pickFresh(point); },
                           .drag = [this](Vec2 point) { fruits_[restocked_].fresh->setPosition(point + carryOffset); },
                           .drop = [this] { dropFresh(); },
                       });
}

// Called for each move of the towel; rub returns true only when the stains are done, and until
// then nothing else happens.
void View3_Fridge_Popup::RemoveTowelDust() {
    if (!rubbing().rub(stains_, {sounds::towel})) return;
    stage_ = Stage::Dust;
    dismiss(*towel_);
    showDragHint(*brush_, *fridge_);
}

void View3_Fridge_Popup::pickBrush() {
    brush_->run(wobble(10));
    rubbing().showArrows(webs_);
}

void View3_Fridge_Popup::RemoveJaliDust() {
    if (!rubbing().rub(webs_, {sounds::cobweb})) return;
    stage_ = Stage::ThrowOut;
    dismiss(*brush_);
    bin_->slideIn(binEntry);
    hints().OneWayMove(fruits_.front().place, binEntry, 1.0f);
}

void View3_Fridge_Popup::returnBrush() {
    rubbing().hideArrows();
    // The wobble may be cut off at an angle, so the rotation is set back by hand.
    brush_->stopActions();
    brush_->setRotation(0);
}

void View3_Fridge_Popup::dropRotten(const Fruit& fruit) {
    // The count goes up only if the bin took the fruit, since || stops at a miss. With six fruits,
    // the first five leave it at 1 to 5 and return; the sixth makes it 6 and starts the
    // restocking.
    if (!bin_->receive(*fruit.rotten, fruit.place, plainScale, hand()) || ++thrownOut_ < fruits_.size()) return;
    stage_ = Stage::Restock;
    bin_->slideOut();
    for (const Fruit& each : fruits_) each.shadow->show();
    showDragHint(*basket_, *fruits_.front().shadow);
}

void View3_Fridge_Popup::pickFresh(Vec2 point) {
    playSound(sounds::tap);
    fruits_[restocked_].fresh->setPosition(point);
}

// restocked_ stays as it is, so the basket gives the same fruit again.
void View3_Fridge_Popup::missShadow() {
    hints().HideHand();
    fruits_[restocked_].fresh->park();
}

void View3_Fridge_Popup::dropFresh() {
    const Fruit& fruit = fruits_[restocked_];
    // Only the fruit's own shadow counts; dropping it on another one is a miss.
    if (!lands(*fruit.fresh, *fruit.shadow)) return missShadow();
    hints().HideHand();

    // Input rests a little longer than the 0.3 second jump, so the next fruit can't be taken while
    // this one is in the air.
    pauseInput(0.4f);
    fruit.fresh->run(jumpTo(0.3f, fruit.place, 30));
    // The lambda copies the Fruit, as it runs after this function has returned.
    fruit.shadow->run(sequence(delay(0.3f), call([fruit] { fruit.shadow->setPicture(fruit.fresh->picture()); })));
    hints().Particle(fruit.place, 0.3f);
    if (++restocked_ < fruits_.size()) return;
    stage_ = Stage::Stocked;
    finish(1.0f);
}

}  // namespace game
