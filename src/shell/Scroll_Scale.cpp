/*
 * Touches are kept in `held_` in order of arrival, and a move is read as a pan with one finger or
 * as a pinch with more. Both go through `setPosition`, which clamps to the pan bounds. A pan also
 * leaves a direction in `drag_` and a speed in `velocity_`, which `update` spends once no finger
 * is down.
 */
#include "shell/Scroll_Scale.h"

#include "engine/Log.h"

using namespace engine;

namespace game {
namespace {

constexpr float maximumScale = 3;
constexpr float longestGlideFrame = 1.0f / 55;
constexpr float restingVelocity = 0.004f;

float heading(Vec2 v) { return std::atan2(v.y, v.x) * 57.29578f; }

}  // namespace

Scroll_Scale::Scroll_Scale() {
    setAnchor({0, 0});
    scheduleUpdate();
}

// Moves nothing by itself: the new limits count from the next `setScale` or `setPosition`.
void Scroll_Scale::SetPanBoundsRect(Rect bounds) {
    panBounds_ = bounds;
    minimumScale_ = std::max(bounds.width() / designSize.width, bounds.height() / designSize.height);
}

void Scroll_Scale::setScale(float scale) {
    Node::setScale(std::min(std::max(scale, minimumScale_), maximumScale));
    // The position limits grow with the scale, so the old position may now be outside them.
    setPosition(position());
}

void Scroll_Scale::setPosition(Vec2 position) {
    if (panBounds_) {
        const float zoom = scale().x;
        // With a left edge of -1000, a right edge of 0, a layer 800 wide and a scale of 1, x stays
        // between -200 and 0.
        position.x = std::min(std::max(position.x, panBounds_->left * zoom + size().width), panBounds_->right * zoom);
        position.y = std::max(std::min(position.y, panBounds_->top * zoom), panBounds_->bottom * zoom + size().height);
    }
    Node::setPosition(position);
}

void Scroll_Scale::onTouches(TouchPhase phase, std::span<const Touch> touches) {
    if (phase == TouchPhase::Began) {
        held_.insert(held_.end(), touches.begin(), touches.end());
        // A new finger stops a glide at once.
        velocity_ = 0;
        drag_ = {};
    } else if (phase == TouchPhase::Moved) {
        follow(touches);
    } else {
        for (const Touch& gone : touches) {
            std::erase_if(held_, [&](const Touch& touch) { return touch.finger == gone.finger; });
        }
    }
}

void Scroll_Scale::follow(std::span<const Touch> moved) {
    // Each finger keeps its index in both lists, so the two can be compared place by place.
    const std::vector<Touch> before = held_;
    for (Touch& touch : held_) {
        const auto news = std::ranges::find(moved, touch.finger, &Touch::finger);
        if (news != moved.end()) touch = *news;
    }
    if (held_.size() == 1) pan(held_[0].location - before[0].location);
    if (held_.size() > 1) pinch(before[0].location, before[1].location);
}

void Scroll_Scale::pan(Vec2 delta) {
    setPosition(position() + delta);
    // On a steady course `drag_` is the latest step alone; a turn of more than 30 degrees adds the
    // step to what is there.
    if (std::abs(heading(delta) - heading(lastDelta_)) <= 30) drag_ = {};
    lastDelta_ = delta;
    drag_ = drag_ + Vec2{delta.x / size().width, delta.y / size().height};
    velocity_ += 4 * drag_.length();
}

void Scroll_Scale::pinch(Vec2 firstFrom, Vec2 secondFrom) {
    const Vec2 first = held_[0].location;
    const Vec2 second = held_[1].location;
    const Vec2 centre = (first + second) * 0.5f;
    const Vec2 centreBefore = (firstFrom + secondFrom) * 0.5f;

    // Two fingers on one point have no distance to compare with.
    const float span = (first - second).length();
    const float spanBefore = (firstFrom - secondFrom).length();
    const float scaleBefore = scale().x;
    if (span > 0 && spanBefore > 0) setScale(scaleBefore * span / spanBefore);

    // Uses the scale that was reached, so at a limit nothing shifts. From 1 to 1.2, a local point
    // at 100 drifts by 20, and 10 is taken back.
    setPosition(position() - toLocal(centre) * ((scale().x - scaleBefore) * 0.5f));
    setPosition(position() + (centre - centreBefore));

    logDebug("touch1 %f", first.x);
    logDebug("touch2 %f", second.x);
    logDebug("curPosLayer %f %f", centre.x, centre.y);
    logDebug("prevPosLayer %f %f", centreBefore.x, centreBefore.y);
    logDebug("setScale %f", scale().x);
}

void Scroll_Scale::update(float dt) {
    if (dt > longestGlideFrame) return;
    // A finger at rest bleeds the speed away: at 60 frames a second, to about 0.63 of it each
    // frame.
    if (held_.size() == 1) velocity_ *= dt * 40 * 0.95f;
    if (held_.empty()) glide(dt);
}

void Scroll_Scale::glide(float dt) {
    if (velocity_ < restingVelocity) {
        velocity_ = 0;
        return;
    }
    const float k = std::min(dt * 60, 0.99f);
    // At 60 frames a second k is 0.99, and the speed falls to about 0.966 of itself.
    velocity_ *= k * (1 - k * 0.025f);
    setPosition(position() + drag_ * size().corner() * (2.5f * velocity_));
}

}  // namespace game
