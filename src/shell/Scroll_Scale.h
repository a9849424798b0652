// A layer that one finger pans and two fingers zoom. A released pan glides on, and the layer stays
// within its pan bounds. It scales about its lower-left corner.
#pragma once

#include "app/Design.h"
#include "engine/scene/Layer.h"

namespace game {

class Scroll_Scale : public Layer, public MultiTouchListener {
public:
    Scroll_Scale();

    // In the layer's own units. Also sets the smallest scale.
    void SetPanBoundsRect(Rect bounds);
    // Unlike the node's own setters, these two keep to the limits.
    void setScale(float scale);
    void setPosition(Vec2 position);

private:
    void onTouches(TouchPhase phase, std::span<const Touch> touches) override;
    void update(float dt) override;

    void follow(std::span<const Touch> moved);
    void pan(Vec2 delta);
    void pinch(Vec2 firstFrom, Vec2 secondFrom);
    void glide(float dt);

    std::vector<Touch> held_;
    std::optional<Rect> panBounds_;
    float minimumScale_ = 0.1f;
    Vec2 drag_;  // In fractions of the layer's size.
    Vec2 lastDelta_;
    float velocity_ = 0;
};

}  // namespace game
