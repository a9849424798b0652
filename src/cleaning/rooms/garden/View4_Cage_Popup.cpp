/*
 * Follows the shared wash with one welding step. The welder stays locked until isWashed() holds,
 * and picking it up shows a ring near the crack. A drop on the crack hides the ring and starts the
 * weld.
 */
#include "cleaning/rooms/garden/View4_Cage_Popup.h"

using namespace engine;

namespace game {
namespace {

const Carried welder{
    .picture = "PA4_Cage_PnlTool_2.png",
    .heldPicture = "PA4_Cage_PnlTool_2_1.png",
    .comesToFront = true,
    .grip = {0, 50},
};
constexpr float weldingTime = 2.0f;

}  // namespace

void View4_Cage_Popup::addContent() {
    place("PA4_Cage_Big.png", {515, 480});
    Sprite* dirt = place("PA4_Cage_Dust.png", {515, 480});
    crack_ = place("PA4_Cage_Crack.png", {521, 362});
    welder_ = placeMovable(welder, {691, 238});
    addWash({.foamPlaces = {{508, 522}, {473, 464}, {513, 427}}, .dirt = {dirt}});

    carry(welder_, {
                       .when = [this] { return isWashed() && !welded_; },
                       .picked =
                           [this] {
                               showRing({518, 372});
                           },
                       .dropped = [this] { dropWelder(); },
                   });
}

void View4_Cage_Popup::dropWelder() {
    if (!lands(*welder_, *crack_)) return putBack(*welder_);
    // Blocks a second pick, as the wash condition alone would stay true.
    welded_ = true;
    hints().HideRound1();
    pauseInput(weldingTime);
    playSound(sounds::weld);
    welder_->setPosition({590, 361});
    welder_->run(sequence(delay(weldingTime), parkSelf()));
    crack_->run(fadeOut(weldingTime));
    // The weld takes 2 s, so finishing is set for 3 s, after the crack has faded out.
    finish(weldingTime + 1.0f);
}

}  // namespace game
