/*
 * Reads the saved level into the shared state, drops the title and Play button in from above, and
 * acts on a button when the finger lifts over it. The play area later reads the same shared number
 * that the label shows.
 */
#include "tile/Tile_LevelScreen.h"

#include "app/Keys.h"
#include "engine/scene/Label.h"
#include "tile/BlackBar.h"

using namespace engine;

namespace game {
namespace {

// Neither jump has a sideways distance and both land where they began, so repeating this does not
// drift. One round takes 0.8 + 0.8 + 0.5 + 1.0 = 3.1 seconds.
Action pulse() {
    return sequence(scaleTo(0.8f, 1.1f), spawn(jumpBy(0.8f, {}, 15), scaleTo(0.8f, 1)), jumpBy(0.5f, {}, -15),
                    delay(1.0f));
}

}  // namespace

void Tile_LevelScreen::init() {
    // A stored value below 1 counts as level 1.
    shared.SelectedPlayArea = std::max(1, store().getInt(keys::tileLevel));
    add<Sprite>("HO_LS_BG.png", windowCentre);
    dropIn("Tile_LS_Title.png", {512, 582}, 0);
    playButton_ = dropIn("Tile_LS_Play.png", {495, 313}, 0.8f);
    playButton_->add<Label>(numbered("L-%d", shared.SelectedPlayArea), gameFont(50), Vec2{126, 119});
    backButton_ = add<Sprite>("HO_BackBtn.png", Vec2{51, 720}, interfaceScale());
    add<BlackBar>();
}

Sprite* Tile_LevelScreen::dropIn(std::string_view picture, Vec2 place, float afterSeconds) {
    auto* sprite = add<Sprite>(picture, place + Vec2{0, 500}, interfaceScale());
    sprite->run(sequence(delay(afterSeconds), easeBackOut(moveTo(0.3f, place)), delay(0.7f), repeatForever(pulse())));
    return sprite;
}

void Tile_LevelScreen::onTouchesEnded(const Touch& touch) {
    const Vec2 point = toLocal(touch.location);
    if (playButton_->contains(point)) {
        const auto play = [] { loadDestination(destination::tilePlayArea); };
        pressButton(*playButton_, play, sounds::none, interfaceScale());
    } else if (backButton_->contains(point)) {
        pressButton(*backButton_, [] { cutTo(Route::Main_LevelScreen); });
    }
}

}  // namespace game
