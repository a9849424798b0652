/*
 * Wears dirt down under a hidden marker and supplies the motions and sounds of the tools. The
 * owner moves the marker and then calls `rub` with a set of dirt, which thins the touched pieces
 * through `wearDown` and reports when the set is finished. Arrows are matched to dirt by index, so
 * `showArrows` and `rub` need the same pieces in the same order.
 */
#include "cleaning/Rubbing.h"

#include <algorithm>

#include "shell/Screen.h"

using namespace engine;

namespace game {

Rubbing::Rubbing(Hand_Indication& hints)
    : hints_(hints), marker_(add<Sprite>("MoveDummy.png", Vec2{}, plainScale * 0.5f)) {
    // Parked, the marker touches no dirt until a tool first moves it.
    marker_->park();
    marker_->setOpacity(0);
    setZ(hints.z());
}

void Dirt::clear() {
    cleared_ = true;
    setThickness(0);
    park();
}

void Dirt::setThickness(int thickness) {
    // A step can overshoot: 1 less a step of 2 becomes 0, not -1.
    thickness_ = std::clamp(thickness, 0, 255);
    setOpacity(thickness_);
}

bool Rubbing::rub(std::span<Dirt* const> dirt, const RubRule& rule) {
    bool clearedOne = false;
    for (std::size_t i = 0; i < dirt.size(); ++i) {
        Dirt& piece = *dirt[i];
        if (!reaches(piece)) continue;
        if (i < arrows_.size()) arrows_[i]->ArrowHide();
        hints_.HideHand();
        // Read before `wearDown`, which parks a cleared piece and so loses the place for the
        // burst.
        const Vec2 place = piece.position();
        if (!wearDown(piece, rule)) continue;
        hints_.Particle(place);
        clearedOne = true;
    }
    // `clearedOne` keeps the answer false for an empty set and for moves after the last piece has
    // gone.
    return clearedOne && std::ranges::all_of(dirt, &Dirt::isCleared);
}

bool Rubbing::wearDown(Dirt& piece, const RubRule& rule) {
    makeSound(rule);
    // With the default rule, 122 moves bring 255 down to 11, which is still above 10; the 123rd
    // gives 9 and clears the piece.
    piece.setThickness(piece.thickness() - rule.step);
    if (piece.thickness() > rule.clearAt) return false;
    piece.clear();
    return true;
}

void Rubbing::makeSound(const RubRule& rule) {
    // The flag is shared by all rules, so one rule's sound also holds back another's.
    if (rule.sound.empty() || soundIsRecent_) return;
    soundIsRecent_ = true;
    playSound(rule.sound);
    scheduleOnce(&Rubbing::Sound_Reset, rule.soundInterval);
}

void Rubbing::Sound_Reset() {
    soundIsRecent_ = false;
    // When called early from outside, this drops the pending timer, which could otherwise cut the
    // next interval short.
    unschedule(&Rubbing::Sound_Reset);
}

void Rubbing::showArrows(std::span<Dirt* const> dirt) {
    while (arrows_.size() < dirt.size()) arrows_.push_back(add<Hand_Indication>(0));
    for (std::size_t i = 0; i < dirt.size(); ++i) {
        if (!dirt[i]->isCleared()) arrows_[i]->Arrow(dirt[i]->position());
    }
}

void Rubbing::hideArrows() {
    for (Hand_Indication* arrow : arrows_) arrow->ArrowHide();
}

Action flyOff(const Node& tool) { return moveTo(0.2f, {-500, tool.position().y}); }

Action wobble(float degrees) {
    return repeatForever(
        sequence(rotateTo(0.1f, -degrees), rotateTo(0.1f, 0), rotateTo(0.1f, degrees), rotateTo(0.1f, 0)));
}

Action stroke(std::string_view sound) {
    return sequence(rotateTo(0.1f, 10), rotateTo(0.1f, 0), sound.empty() ? delay(0) : soundEffect(sound),
                    rotateTo(0.1f, -10));
}

Action strokeSounds(int strokes, std::string_view sound) {
    // One round lasts 0.3 seconds with the sound at 0.2, the beat of `stroke`.
    return repeat(strokes, sequence(delay(0.2f), soundEffect(sound), delay(0.1f)));
}

ParticleSystem* addMist(Sprite& bottle, Vec2 nozzle, float heading) {
    auto* mist = bottle.add<ParticleSystem>("cleaningSpray.plist", nozzle);
    // A heading of 0 turns the leftward mist by 180 degrees to the right; 90 turns it by 90
    // clockwise, which is up.
    mist->setRotation(180 - heading);  // The recipe blows to the left; turns are clockwise.
    mist->setZ(50);
    return mist;
}

}  // namespace game
