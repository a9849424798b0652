/*
 * Shows a booster with its saved count, or a lock, and plays its press and its entrance. The lock
 * is read once, when the button is built. The count lives in the store: `spendOne` writes there,
 * and `refresh` reads it back into the shared total and the label.
 */
#include "tile/BoosterButton.h"

#include "app/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace game {
namespace {

constexpr float restingScale = 0.8f;
constexpr int lockedOpacity = 254;

}  // namespace

BoosterButton::BoosterButton(const Booster& booster, std::string_view picture, Vec2 position, Supply supply)
    : Sprite(picture, position), booster_(booster), locked_(!booster.isUnlocked()) {
    setScale(restingScale);
    if (locked_) setOpacity(lockedOpacity);
    if (supply == Supply::Counted) {
        if (locked_)
            setPicture("CPA_Lock_Icon.png");
        else
            countLabel_ = add<Label>("", gameFont(25), Vec2{111, 16});
    }
    refresh();
}

bool BoosterButton::takesTap(Vec2 pointInParent) {
    if (locked_ || !contains(pointInParent)) return false;
    playSound(sounds::button);
    run(sequence(scaleTo(0.1f, 0.7f), scaleTo(0.1f, restingScale)));
    return true;
}

// Does not look whether one is left; that is up to the caller.
void BoosterButton::spendOne() {
    booster_.add(-1);
    refresh();
}

void BoosterButton::refresh() {
    booster_.reload();
    // Locked and unlimited buttons have no label.
    if (countLabel_) countLabel_->setText(std::to_string(booster_.count()));
}

void BoosterButton::celebrate() {
    // A press still running would change the scale too.
    stopActions();
    setScale(0);
    run(sequence(delay(0.5f), scaleTo(0.1f, {0.9f, restingScale}), call([this] { burstStars(); }),
                 scaleTo(0.1f, {restingScale, 0.9f}), scaleTo(0.1f, restingScale)));
}

void BoosterButton::burstStars() {
    // A child of the parent, so that the button's changing scale does not distort the stars.
    auto* stars = parent()->add<ParticleSystem>("starBlast.plist", position());
    stars->setScale(0.7f);
    stars->setZ(100);
    stars->removeWhenDone();
    playSound(sounds::boosterGained);
}

}  // namespace game
