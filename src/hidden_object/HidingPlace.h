// A level's picture with the objects hidden in it and the marks that are made on them. It lies in
// the pinch-zoom layer, so all of it zooms and pans together.
#pragma once

#include <optional>

#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "hidden_object/LevelSheet.h"

namespace game {

class HidingPlace : public engine::Layer {
public:
    explicit HidingPlace(const LevelSheet& sheet);

    engine::Size pictureSize() const { return picture_->size(); }
    // Their numbers, lowest first.
    std::vector<int> objectsAt(engine::Vec2 screenPoint) const;

    // Takes a found object away in a burst, and the hint's mark with it.
    void take(int object);
    void markAsHint(int object);
    // The object that the hint's mark stands on, until the next find takes the mark away.
    std::optional<int> hinted() const { return hinted_; }
    // Crosses a wrong object out for a moment.
    void OpenCloseButton(int object);

private:
    void SetObjPosition();
    engine::Sprite* addCrossBar(std::string_view picture);
    engine::Sprite& spriteOf(int object) const { return *objects_.at(static_cast<std::size_t>(object - 1)); }

    const LevelSheet& sheet_;
    engine::Sprite* picture_;
    std::vector<engine::Sprite*> objects_;
    engine::Sprite* firstCrossBar_;
    engine::Sprite* secondCrossBar_;
    engine::ParticleSystem* hintMarker_;
    engine::ParticleSystem* findBurst_;
    std::optional<int> hinted_;
};

}  // namespace game
