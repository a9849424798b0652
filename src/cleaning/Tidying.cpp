/*
 * Plays the tidying phase on sprites that belong to the room. `pick` puts a piece of trash or a
 * misplaced thing into the shared hand, whose drop comes back to `drop` and ends in the bin, at
 * the target or at home. `isBinned_` and `isPlaced` hold the progress, from which the counter, the
 * hints and `isDone` are worked out. The node needs its parent before the add methods run, and the
 * trash and the bin must exist before play.
 */
#include "cleaning/Tidying.h"

#include "cleaning/Stacking.h"

using namespace engine;

namespace game {

void Tidying::addMoveItems() {
    const auto addOne = [this](const Family& family, std::size_t i) {
        return parent()->add<Sprite>(family.picture(i), family.places.at(i), scaleOf(family.fit));
    };
    for (std::size_t i = 0; i < sheet_.moveItems.places.size(); ++i) {
        Sprite* item = addOne(sheet_.moveItems, i);
        // Item and target share index i, which is also the item's home in the sheet.
        moveItems_.push_back({item, addOne(sheet_.arranged, i)});
        moveItems_.back().target->setOpacity(0);
    }
}

void Tidying::addDustbin() {
    bin_ = parent()->add<Dustbin>(Dustbin::Side::Right, interfaceScale());
    // The count comes from `isBinned_`, sized from the sheet, so it is right from the start.
    trashLeftLabel_ = bin_->add<Label>(std::to_string(trashLeft()), gameFont(40), Vec2{81, 65});
    trashLeftLabel_->setColour(black);
    bin_->slideIn(sheet_.binEntry);
    run(sequence(delay(1.0f), soundEffect(sounds::slide)));
    // Needs at least one piece of trash, which `checked` demands.
    hints_.OneWayMove(sheet_.trash.places.front(), {935, 175}, 1.5f, 1.5f, 0.9f);
}

// Of several things under the finger, the last in this order is the one that is held.
void Tidying::pick(const Touch& touch, Vec2 point) {
    std::optional<Held> hit;
    // The order is trash 0, item 0, trash 1, item 1, so trash 1 wins over item 0. The loop ends
    // with the trash, so an item numbered beyond the last piece could not be picked; `checked`
    // refuses such a sheet.
    for (std::size_t i = 0; i < trash_.size(); ++i) {
        if (canLiftTrash(*trash_[i], point)) hit = {true, i};
        if (i < moveItems_.size() && moveItems_[i].item->contains(point)) hit = {false, i};
    }
    if (!hit) return;
    const bool taken = hand_.take(touch, {
                                             .move = [this, hit](Vec2 at) { held(*hit).setPosition(at + carryOffset); },
                                             .drop = [this, hit] { drop(*hit); },
                                         });
    // Leave before anything is lifted if the hand did not take the touch.
    if (!taken) return;
    hints_.HideHand();
    if (hit->isTrash) return liftTrash(*trash_[hit->index], interfaceScale());
    pickMoveItem(hit->index);
}

void Tidying::pickMoveItem(std::size_t index) {
    playSound(sounds::tap);
    moveItems_[index].item->stopActions();  // It may still be hopping home.
    moveItems_[index].item->setZ(carriedZ);
    showGhosts(arrangedGhostOpacity);
}

void Tidying::drop(Held held) { held.isTrash ? dropTrash(held.index) : dropMoveItem(held.index); }

void Tidying::dropTrash(std::size_t index) {
    // Set before the outcome is known, so the hint returns after a miss as well.
    scheduleOnce(&Tidying::TrashhandIndication, 2.0f);
    // A piece that is not received stays unbinned and keeps its place in the count.
    if (!bin_->receive(*trash_[index], sheet_.trash.places[index], interfaceScale(), hand_)) return;
    isBinned_[index] = true;
    trashLeftLabel_->setText(std::to_string(trashLeft()));
    if (trashLeft() == 0) bin_->slideOut();
}

void Tidying::dropMoveItem(std::size_t index) {
    MoveItem& moveItem = moveItems_[index];
    Sprite& item = *moveItem.item;
    Sprite& target = *moveItem.target;
    if (!hand_.lands(item, target)) return sendHome(index);
    // Must come before `showGhosts(0)`, which would otherwise make the target transparent again.
    moveItem.isPlaced = true;
    target.setOpacity(255);
    item.hide();
    // `pick` does not look at `isPlaced`; parking is what keeps a placed item from being found
    // under the finger.
    item.park();
    hints_.Particle(target.position());
    showGhosts(0);
    scheduleOnce(&Tidying::TrashhandIndication, 0.2f);
}

void Tidying::sendHome(std::size_t index) {
    hopHome(*moveItems_[index].item, sheet_.moveItems.places[index]);
    showGhosts(0);
    scheduleOnce(&Tidying::TrashhandIndication, 0.2f);
}

void Tidying::showGhosts(int opacity) {
    for (const MoveItem& moveItem : moveItems_) {
        if (!moveItem.isPlaced) moveItem.target->setOpacity(opacity);
    }
}

// With nothing out of place, `all_of` is true and the trash alone decides.
bool Tidying::isDone() const { return trashLeft() == 0 && std::ranges::all_of(moveItems_, &MoveItem::isPlaced); }

void Tidying::TrashhandIndication() {
    // Trash is hinted at first, and an item blinks only when no trash is left. With both done, no
    // new hint starts.
    const auto trash = std::ranges::find(isBinned_, false);
    const auto item = std::ranges::find(moveItems_, false, &MoveItem::isPlaced);
    if (trash != isBinned_.end()) {
        hints_.HideHand();
        hints_.OneWayMove(trash_[static_cast<std::size_t>(trash - isBinned_.begin())]->position(), bin_->position(),
                          0.1f);
    } else if (item != moveItems_.end()) {
        hints_.HideHand();
        hints_.Blink(sheet_.moveItems.places[static_cast<std::size_t>(item - moveItems_.begin())], 1.0f);
    }
}

}  // namespace game
