/*
 * Adds a pumping step on top of the washing that WashPopup supplies. The pump can be carried only
 * once isWashed() holds; a drop on the flat tube holds the input and starts the inflation, while a
 * miss puts the pump back. From then on timed actions lead to finish().
 */
#include "cleaning/rooms/beach/View_5_Boat_Popup.h"

using namespace engine;

namespace game {
namespace {

const Carried pump{.picture = "PA5_Boat_PnlTool_1.png", .comesToFront = true, .grip = {0, 50}};

std::vector<std::string> swellingTube() { return series("PA5_Boat_Ani_%d.png", 3); }
std::vector<std::string> workingPump() { return series("PA5_Tool_Ani_%d.png", 4); }

}  // namespace

void View_5_Boat_Popup::addContent() {
    place("PA5_Boat_Big_1.png", {516, 468});
    const std::vector dirt{place("PA5_Boat_Dust_1.png", {420, 360}), place("PA5_Boat_Dust_2.png", {477, 518})};
    flatTube_ = place(swellingTube().front(), {611, 428});
    pump_ = placeMovable(pump, {690, 271});
    addWash({.foamPlaces = {{474, 481}, {321, 452}, {425, 446}, {571, 516}, {608, 485}, {671, 486}}, .dirt = dirt});
    preload(swellingTube());
    preload(workingPump());

    // The condition keeps the pump locked during the wash, though it is on show from the start.
    carry(pump_, {
                     .when = [this] { return isWashed(); },
                     .picked =
                         [this] {
                             showRing({598, 445});
                         },
                     .dropped = [this] { dropPump(); },
                 });
}

// Here every tool falls silent when the finger that holds it lets go; other fingers silence nothing.
void View_5_Boat_Popup::onTouchesEnded(const Touch& touch) {
    // Goes before the base call: a drop handled there can start the looping pump sound, which a
    // later stopSounds() would cut off.
    if (hand().holds(touch)) stopSounds();
    WashPopup::onTouchesEnded(touch);
}

void View_5_Boat_Popup::onTouchLost(const Touch& touch) {
    if (hand().holds(touch)) stopSounds();
    WashPopup::onTouchLost(touch);
}

void View_5_Boat_Popup::dropPump() {
    if (!lands(*pump_, *flatTube_)) return putBack(*pump_);
    hints().HideRound1();
    holdInputToTheEnd();
    inflate();
}

// The boat underneath is drawn firm, so the last step of the swelling is the flat tube's going.
void View_5_Boat_Popup::inflate() {
    loopSound(sounds::pump);
    pump_->setPosition({659, 428});
    pump_->run(sequence(delay(3.0f), parkSelf()));
    pump_->run(repeatForever(animate(workingPump(), 0.15f)));
    // Three pictures of 0.8 s take 2.4 s, and then the sound stops; the pump itself parks at 3 s,
    // within the 1.5 s left to finish().
    flatTube_->run(sequence(animate(swellingTube(), 0.8f), hideSelf(), call([this] {
                                stopSounds();
                                finish(1.5f, Ending::InputOff);
                            })));
}

}  // namespace game
