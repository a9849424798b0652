// A layer that one finger pans and two fingers zoom. A released pan glides on, and the layer stays
// within its pan bounds. It scales about its lower-left corner.
#pragma once

#include "app/Design.h"
#include "engine/scene/Layer.h"

namespace game {

class Scroll_Scale : public engine::Layer, public engine::MultiTouchListener {
public:
    Scroll_Scale();

    // In the layer's own units. Also sets the smallest scale.
    void SetPanBoundsRect(engine::Rect bounds);
    // Unlike the node's own setters, these two keep to the limits.
    void setScale(float scale);
    void setPosition(engine::Vec2 position);

private:
    void onTouches(engine::TouchPhase phase, std::span<const engine::Touch> touches) override;
    void update(float dt) override;

    void follow(std::span<const engine::Touch> moved);
    void pan(engine::Vec2 delta);
    void pinch(engine::Vec2 firstFrom, engine::Vec2 secondFrom);
    void glide(float dt);

    std::vector<engine::Touch> held_;
    std::optional<engine::Rect> panBounds_;
    float minimumScale_ = 0.1f;
    engine::Vec2 drag_;  // In fractions of the layer's size.
    engine::Vec2 lastDelta_;
    float velocity_ = 0;
};

}  // namespace game
