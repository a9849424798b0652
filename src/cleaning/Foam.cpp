/*
 * Builds foam up on the patches that the tool reaches, then wears it away while the dirt fades
 * with it. AddBubble() is called for each move until it returns true, and RemoveBubble() after
 * that; both work on the same patches, whose thickness starts at 0 and is full at 255.
 */
#include "cleaning/Foam.h"

#include "app/Sounds.h"

using namespace engine;

namespace game {
namespace {

constexpr int foamPerMove = 5;
constexpr int fullAt = 240;
constexpr RubRule wiping{sounds::towel};

bool isFull(const Dirt* patch) { return patch->thickness() == 255; }

}  // namespace

Foam::Foam(Node& parent, const std::vector<Vec2>& places, std::vector<Sprite*> dirt, Rubbing& rubbing,
           Hand_Indication* bursts)
    : dirt_(std::move(dirt)), rubbing_(rubbing), bursts_(bursts) {
    const auto pictures = series("PA4_Cage_Bubble_%d.png", 3);
    for (const Vec2 place : places) {
        patches_.push_back(parent.add<Dirt>(pictures[patches_.size() % pictures.size()], place));
        patches_.back()->setThickness(0);
    }
}

bool Foam::AddBubble() {
    for (Dirt* patch : patches_) {
        // A full patch is passed over, so it sparkles once.
        if (isFull(patch) || !rubbing_.reaches(*patch)) continue;
        patch->setThickness(patch->thickness() + foamPerMove);
        // At 5 a move, the 48th move brings a patch to 240, and it then jumps to 255.
        if (patch->thickness() < fullAt) continue;
        patch->setThickness(255);
        celebrate(patch->position());
    }
    return std::ranges::all_of(patches_, isFull);
}

bool Foam::RemoveBubble() {
    for (Dirt* patch : patches_) {
        if (!rubbing_.reaches(*patch)) continue;
        fadeDirt();
        const Vec2 place = patch->position();
        if (!rubbing_.wearDown(*patch, wiping)) continue;
        dirtLeft_ = 0;
        // Needs at least one dirt sprite.
        dirt_.front()->setOpacity(0);
        celebrate(place);
    }
    if (!std::ranges::all_of(patches_, &Dirt::isCleared)) return false;
    for (Sprite* dirt : dirt_) dirt->hide();
    return true;
}

// Runs once for each patch reached, so two patches under the tool fade the shared dirt by two
// steps in one move.
void Foam::fadeDirt() {
    if (dirtLeft_ < wiping.clearAt) return;
    dirtLeft_ -= wiping.step;
    for (Sprite* dirt : dirt_) dirt->setOpacity(dirtLeft_);
}

void Foam::celebrate(Vec2 place) {
    if (bursts_) bursts_->Particle(place);
}

}  // namespace game
