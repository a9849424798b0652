/*
 * Runs a sewing task in two stages: the player carries a needle from the spool to the tear, and
 * from there the stitching plays by itself. dropNeedle chooses between starting to sew and sending
 * the needle back. Once sew has set isSewing_, the needle can't be picked up again.
 */
#include "cleaning/rooms/tent/View_6_Tent_Popup.h"

using namespace engine;

namespace game {
namespace {

std::vector<std::string> growingSeam() { return series("PA6_Tent_Doro_%d.png", 13); }

}  // namespace

void View_6_Tent_Popup::addContent() {
    place("PA6_Tent_Big.png", {501, 466});
    tear_ = place("PA6_Tent_Crack.png", {425, 533});
    thread_ = placeHidden(growingSeam().front(), {437, 524});
    spool_ = place("PA6_Tent_PnlTool.png", {686, 313});
    needle_ = placeParked("PA6_Tent_MoveTool.png");
    needle_->setScale(0.6f);
    preload(growingSeam());

    carry(spool_, needle_, {.jumpsToFinger = true}, Icon::Stays,
          {.when = [this] { return !isSewing_; }, .dropped = [this] { dropNeedle(); }});
}

void View_6_Tent_Popup::dropNeedle() { lands(*needle_, *tear_) ? sew() : putBack(*spool_); }

void View_6_Tent_Popup::sew() {
    isSewing_ = true;
    needle_->setPosition({591, 562});
    needle_->run(sequence(delay(0.2f), repeatForever(stroke(sounds::needle))));
    needle_->run(sequence(delay(0.2f), moveTo(2.6f, {458, 498}), parkSelf(), delay(1.0f), call([this] { finish(0); })));
    thread_->run(sequence(delay(0.2f), showSelf()));
    // The seam starts growing while the thread is still hidden, so when it shows at 0.2 s the
    // second picture is due. The thirteenth comes at 12 * 0.2 = 2.4 s, shortly before the needle
    // arrives at 0.2 + 2.6 = 2.8 s.
    thread_->run(animate(growingSeam(), 0.2f));
}

}  // namespace game
