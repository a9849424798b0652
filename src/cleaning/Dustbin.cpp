#include "cleaning/Dustbin.h"

#include "app/Sounds.h"
#include "cleaning/Stacking.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace game {
namespace {

// Beyond either edge. It comes in from a little lower than it goes back to.
constexpr float offScreenX(Dustbin::Side side) { return side == Dustbin::Side::Left ? -300 : 1400; }
constexpr float startY = 140;
constexpr float exitY = 174;

}  // namespace

Dustbin::Dustbin(Side side, Vec2 scale) : Sprite("PA_Dustbin.png", {offScreenX(side), startY}, scale), side_(side) {
    add<Sprite>("PA_Dustbin_Back.png", size().centre())->setZ(-1);
}

void Dustbin::slideIn(Vec2 entry) { run(sequence(delay(1.0f), easeBackIn(moveTo(0.5f, entry)))); }

void Dustbin::slideOut() {
    playSound(sounds::slide);
    run(sequence(delay(0.5f), easeBackIn(moveTo(0.7f, {offScreenX(side_), exitY}))));
}

bool Dustbin::receive(Sprite& trash, Vec2 home, Vec2 restingScale, const Hand& hand) {
    // The trash shrinks only on the next frame, so it is judged at the size at which it was carried.
    if (!hand.lands(trash, *this)) {
        missBin(trash, home, restingScale);
        return false;
    }
    trash.run(scaleTo(0, restingScale));
    playSound(sounds::intoBin);
    trash.run(sequence(moveTo(0.2f, position() + Vec2{0, 50}),
                       spawn(jumpBy(0.3f, {0, 0}, 60), rotateBy(0.3f, 180), scaleTo(0.3f, restingScale * 0.5f)),
                       parkSelf(), hideSelf()));
    return true;
}

bool canLiftTrash(const Sprite& trash, Vec2 point) { return trash.contains(point) && !trash.isRunningActions(); }

void liftTrash(Sprite& trash, Vec2 restingScale) {
    playSound(sounds::tap);
    trash.run(scaleTo(0, restingScale * 1.5f));
    trash.setZ(carriedZ);
}

void missBin(Sprite& trash, Vec2 home, Vec2 restingScale) {
    trash.run(scaleTo(0, restingScale));
    trash.setZ(letGoZ);
    hopHome(trash, home);
}

void hopHome(Sprite& item, Vec2 home) {
    playSound(sounds::miss);
    item.run(jumpTo(0.3f, home, 25));
}

}  // namespace game
