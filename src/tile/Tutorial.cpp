/*
 * Steps a hand through the tiles by number. It starts at 9, the size of the deal order, and the
 * ninth advance reaches 0 and hides it.
 */
#include "tile/Tutorial.h"

#include "app/Keys.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace game {

bool Tutorial::isDue(int level) { return level == 1 && !store().getBool(keys::tileTutorialDone); }

Tutorial::Tutorial(Board& board) : board_(board), hand_(board.add<Sprite>("PA_Hand_1.png")) {
    hand_->setZ(10);
    hand_->run(repeatForever(animate(series("PA_Hand_%d.png", 2), 0.5f)));
    point();
}

void Tutorial::advance() {
    if (--pointer_ > 0) return point();
    hand_->hide();
    // Saved only at the end, so leaving part-way brings the tutorial back.
    save(keys::tileTutorialDone, true);
}

void Tutorial::point() { hand_->setPosition(board_.tile(pointer_).position() + Vec2{10, -35}); }

}  // namespace game
