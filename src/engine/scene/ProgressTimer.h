// A sprite that shows only a percentage of its picture, starting with none: as a bar that fills
// from the left, or as a sweep that goes clockwise from twelve o'clock.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class ProgressTimer : public Sprite {
public:
    enum class Type { Bar, Radial };

    ProgressTimer(std::string_view picture, Type type, Vec2 position = {}) : Sprite(picture, position), type_(type) {}

    float percentage() const { return percentage_; }
    void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

private:
    void draw(Painter& painter, const Transform& toScreen) override;

    Type type_;
    float percentage_ = 0;
};

}  // namespace engine
