/*
 * Holds the level's picture, a sprite for each object and the effects, and tells which objects lie
 * under a point. Object n is at index n - 1 of objects_; a found object is parked and hidden but
 * never erased, which keeps the numbering valid. Whether a tap was right is decided by PlayArea,
 * which then calls take or OpenCloseButton.
 */
#include "hidden_object/HidingPlace.h"

#include "hidden_object/Look.h"

using namespace engine;

namespace game {
namespace {

constexpr int pictureZ = 1;
constexpr int objectsZ = 3;
// With no height a bar cannot be seen until it is stretched to plainScale.
constexpr Vec2 flat{1, 0};

void fireAt(ParticleSystem& particles, Vec2 position) {
    particles.setPosition(position);
    particles.restart();
}

void openAndClose(Sprite& crossBar, Vec2 position, float wait) {
    crossBar.setPosition(position);
    crossBar.stopActions();  // Or an earlier wrong tap would close this cross too soon.
    crossBar.run(sequence(delay(wait), scaleTo(0.1f, plainScale), delay(0.4f), scaleTo(0.1f, flat)));
}

}  // namespace

// Only a reference to the sheet is kept, so the sheet must outlive this layer.
HidingPlace::HidingPlace(const LevelSheet& sheet)
    : sheet_(sheet),
      picture_(add<Sprite>(sheet.picture, windowCentre)),
      firstCrossBar_(addCrossBar("HO_Close_1.png")),
      secondCrossBar_(addCrossBar("HO_Close_2.png")),
      hintMarker_(addIdleParticles(*this, "colorfulCircle.plist", 0.5f)),
      findBurst_(addIdleParticles(*this, "circle.plist", 0.3f)) {
    picture_->setZ(pictureZ);
    SetObjPosition();
}

void HidingPlace::SetObjPosition() {
    for (int object = 1; object <= sheet_.objectCount(); ++object) {
        objects_.push_back(add<Sprite>(numbered(sheet_.objectPictures, object), sheet_.positionOf(object)));
        // The sheet's default of 0 matches no object, since they count from 1, and then all lie at
        // objectsZ.
        objects_.back()->setZ(object == sheet_.objectBehindOthers ? pictureZ : objectsZ);
        if (sheet_.positionOf(object) == neverChosen) objects_.back()->park();
    }
}

Sprite* HidingPlace::addCrossBar(std::string_view picture) {
    auto* bar = add<Sprite>(picture, Vec2{}, flat);
    bar->park();
    bar->setZ(effectsZ);
    return bar;
}

std::vector<int> HidingPlace::objectsAt(Vec2 screenPoint) const {
    const Vec2 point = toLocal(screenPoint);
    std::vector<int> hit;
    for (int object = 1; object <= sheet_.objectCount(); ++object) {
        if (spriteOf(object).contains(point)) hit.push_back(object);
    }
    return hit;
}

void HidingPlace::take(int object) {
    spriteOf(object).park();
    spriteOf(object).hide();
    hintMarker_->stop();
    hintMarker_->park();
    hinted_.reset();
    fireAt(*findBurst_, sheet_.positionOf(object));
}

void HidingPlace::markAsHint(int object) {
    hinted_ = object;
    fireAt(*hintMarker_, sheet_.positionOf(object));
}

void HidingPlace::OpenCloseButton(int object) {
    openAndClose(*firstCrossBar_, sheet_.positionOf(object), 0);
    // The second stroke follows the first by a tenth: they close at 0.6 and 0.7 seconds.
    openAndClose(*secondCrossBar_, sheet_.positionOf(object), 0.1f);
}

}  // namespace game
