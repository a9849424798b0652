#include "cleaning/Dustbin.h"

#include "app/Sounds.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace game {

Dustbin::Dustbin(Vec2 start, Vec2 scale) : Sprite("PA_Dustbin.png", start, scale) {
    add<Sprite>("PA_Dustbin_Back.png", size().centre())->setZ(-1);
}

void Dustbin::slideIn(Vec2 entry) { run(sequence(delay(1.0f), easeBackIn(moveTo(0.5f, entry)))); }

void Dustbin::slideOut(Vec2 exit) {
    playSound(sounds::slide);
    run(sequence(delay(0.5f), easeBackIn(moveTo(0.7f, exit))));
}

bool Dustbin::receive(Sprite& trash, Vec2 home, Vec2 restingScale) {
    // The trash shrinks only on the next frame, so it is judged at the size at which it was carried.
    trash.run(scaleTo(0, restingScale));
    if (!touches(trash)) {
        trash.setZ(1);
        hopHome(trash, home);
        return false;
    }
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
    trash.setZ(10);
}

void hopHome(Sprite& item, Vec2 home) {
    playSound(sounds::miss);
    item.run(jumpTo(0.3f, home, 25));
}

}  // namespace game
