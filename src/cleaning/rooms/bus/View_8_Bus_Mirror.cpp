/*
 * Extends the shared foam-and-towel wash with a glass repair. WashPopup reports progress through
 * washStepDone(), which points the player to the next tool, and the glass can be carried only
 * after the wash.
 */
#include "cleaning/rooms/bus/View_8_Bus_Mirror.h"

using namespace engine;

namespace game {
namespace {

constexpr Vec2 sprayHome{334, 282};
const std::vector<Vec2> foamPlaces{{348, 530}, {321, 457}, {426, 435}, {502, 539}, {573, 454},
                                   {659, 546}, {687, 417}, {704, 511}, {532, 499}};

}  // namespace

void View_8_Bus_Mirror::addContent() {
    mirror_ = place("PA8_Mirror_Big.png", {515, 490});
    crack_ = place("PA8_Mirror_Crack.png", {593, 489});
    Sprite* dust = place("PA8_Mirror_Dust.png", mirror_->position());
    Sprite* sprayIcon = place(tools::spray.carried.inHand(), sprayHome);
    towelIcon_ = place("PA7_Tube_Pnl_Tool_1.png", {513, 234});
    glass_ = placeMovable({.picture = "PA8_Mirror_Tool_3.png", .sound = sounds::none, .grip = {0, -30}}, {686, 247});
    addWash({.foamPlaces = foamPlaces, .dirt = {dust}, .patchesSparkle = false}, sprayIcon, towelIcon_);

    carry(glass_, {.when = [this] { return isWashed() && !isMended_; }, .dropped = [this] { dropGlass(); }});
    showDragHint(*sprayIcon, *mirror_, 0.5f);
}

void View_8_Bus_Mirror::washStepDone() {
    // Foam done but not yet wiped leads to the towel; a finished wash leads to the glass.
    isWashed() ? showDragHint(*glass_, *mirror_, 0.5f) : showDragHint(*towelIcon_, *mirror_, 0.5f);
}

void View_8_Bus_Mirror::dropGlass() {
    if (!lands(*glass_, *crack_)) return putBack(*glass_);
    // Set at once, so the glass can't be picked up again during the half second it takes to
    // shrink.
    isMended_ = true;
    glass_->setPosition({614, 486});
    glass_->run(sequence(scaleTo(0.5f, 0.0f), call([this] { crack_->hide(); })));
    // Finishing starts after 1 s, when the crack has been gone for 0.5 s.
    run(sequence(delay(1.0f), call([this] { finish(1.0f, Ending::InputOff); })));
}

}  // namespace game
