/*
 * Builds the fan from a small table that ties each missing blade's number to its starting place
 * and its spot on the fan. Every loose blade is tested against its own shadow only, so no stage is
 * needed to keep order. A fit turns the shadow into the blade's picture, and the third one
 * finishes the popup.
 */
#include "cleaning/rooms/bus/View_8_Fan_Popup.h"

using namespace engine;

namespace game {
namespace {

constexpr auto fittedBlade = "PA8_Fan_Part_%d.png";

struct Blade {
    int number;
    Vec2 home;
    Vec2 place;
};

constexpr std::array<Blade, 3> missingBlades{{
    {1, {325, 259}, {507, 538}},
    {2, {500, 268}, {579, 469}},
    {3, {697, 261}, {508, 399}},
}};

}  // namespace

void View_8_Fan_Popup::addContent() {
    place("PA8_Fan_BG.png", {510, 470});
    place("PA8_Fan_Round.png", {510, 470});
    std::vector<Sprite*> shadows;
    for (const Blade& blade : missingBlades) {
        shadows.push_back(place(numbered("PA8_Fan_Shadow_%d.png", blade.number), blade.place));
    }
    // The fourth blade was never lost, so it is placed already fitted.
    place(numbered(fittedBlade, 4), {438, 469});
    for (std::size_t i = 0; i < shadows.size(); ++i) {
        addLooseBlade(missingBlades[i].number, missingBlades[i].home, shadows[i]);
    }
    preload(series(fittedBlade, 3));
    hints().OneWayMove(missingBlades.front().home, missingBlades.front().place, 0.5f);
}

void View_8_Fan_Popup::addLooseBlade(int number, Vec2 home, Sprite* shadow) {
    const std::string picture = numbered("PA8_Fan_PnlTool_%d.png", number);
    Movable* blade = placeMovable({.picture = picture, .sound = sounds::button, .jumpsToFinger = true}, home);
    // Captures copies of the number and pointers, because the callback runs long after this
    // function has returned.
    const auto drop = [=, this] { lands(*blade, *shadow) ? fit(number, *blade, *shadow) : putBack(*blade); };
    carry(blade, {.when = [] { return true; }, .dropped = drop});
}

void View_8_Fan_Popup::fit(int number, Sprite& blade, Sprite& shadow) {
    hints().Particle(shadow.position());
    blade.park();
    shadow.setPicture(numbered(fittedBlade, number));
    if (++bladesFitted_ == std::ssize(missingBlades)) finish(1.0f);
}

}  // namespace game
