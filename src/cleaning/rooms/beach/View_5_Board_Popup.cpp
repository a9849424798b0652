/*
 * Mends the sign in three stages: the board is fitted, nails are set in the holes, then each is
 * hammered in. Progress through the last two is kept in the flags of fixings_, and stage_ moves on
 * once the flag in question is set for every fixing. Holes and nails may be taken in whatever
 * order the player likes.
 */
#include "cleaning/rooms/beach/View_5_Board_Popup.h"

using namespace engine;

namespace game {
namespace {

constexpr auto oneNail = "PA5_Nail_Ani_1.png";

constexpr Carried tool(std::string_view picture, std::string_view heldPicture = {}) {
    return {.picture = picture, .heldPicture = heldPicture, .jumpsToFinger = true, .grip = {0, 20}};
}

// Used for preloading as well as for driving, so both work from the same frames.
std::vector<std::string> sinkingNail() { return series("PA5_Nail_Ani_%d.png", 4); }

}  // namespace

void View_5_Board_Popup::addContent() {
    place("PA5_Board_Big_1.png", {516, 457});
    fittedBoard_ = placeHidden("PA5_Board_Part.png", {516, 533});
    for (Fixing& fixing : fixings_) {
        fixing.hole = placeHidden("PA5_Board_Nail_Hole.png", fixing.place);
        fixing.nail = placeHidden(oneNail, fixing.place);
    }
    board_ = placeMovable(tool("PA5_Board_Pnl_1.png"), {325, 236});
    nails_ = placeMovable(tool("PA5_Board_Pnl_2.png", oneNail), {515, 224});
    hammer_ = placeMovable(tool("PA5_Board_Pnl_3.png"), {755, 242});
    hammer_->setAnchor({1, 0.5f});
    preload(sinkingNail());

    carry(board_, {.when = during(stage_, Stage::FitBoard), .dropped = [this] { dropBoard(); }});
    carry(nails_, {
                      .when = during(stage_, Stage::SetNails),
                      .picked = [this] { showRing(std::ranges::find_if_not(fixings_, &Fixing::isSet)->place); },
                      .dropped = [this] { dropNail(); },
                  });
    carry(hammer_, {.when = during(stage_, Stage::Hammer), .dropped = [this] { dropHammer(); }});
}

void View_5_Board_Popup::dropBoard() {
    if (!lands(*board_, *fittedBoard_)) return putBack(*board_);
    stage_ = Stage::SetNails;
    board_->hide();
    board_->park();
    fittedBoard_->show();
    hints().Particle(fittedBoard_->position());
    for (const Fixing& fixing : fixings_) fixing.hole->show();
}

void View_5_Board_Popup::dropNail() {
    for (Fixing& fixing : fixings_) {
        if (fixing.isSet || !lands(*nails_, *fixing.hole)) continue;
        fixing.isSet = true;
        fixing.nail->show();
        hints().HideRound1();
        // One drop sets one nail, even if it lands on two holes.
        break;
    }
    // The nails return after a hit as well as a miss, ready for the next hole.
    putBack(*nails_);
    if (std::ranges::all_of(fixings_, &Fixing::isSet)) stage_ = Stage::Hammer;
}

void View_5_Board_Popup::dropHammer() {
    const auto struck = std::ranges::find_if(
        fixings_, [this](const Fixing& fixing) { return !fixing.isDriven && lands(*hammer_, *fixing.nail); });
    if (struck == fixings_.end()) return putBack(*hammer_);

    drive(*struck);
    // The pause outlasts the sinking nail, whose four frames of 0.3 seconds take 1.2.
    if (!std::ranges::all_of(fixings_, &Fixing::isDriven)) return pauseInput(1.5f);
    stage_ = Stage::Mended;
    finish(2.0f, Ending::InputOff);
}

void View_5_Board_Popup::drive(Fixing& fixing) {
    fixing.isDriven = true;
    fixing.nail->run(animate(sinkingNail(), 0.3f));
    hammer_->setPosition(fixing.hammerPlace);
    // After four strokes the hammer jumps straight back to its place on the tray, as the move
    // takes no time.
    hammer_->run(sequence(repeat(4, stroke(sounds::hammer)), moveTo(0, hammer_->home())));
}

}  // namespace game
