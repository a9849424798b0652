/*
 * A drag moves the content node directly, while update turns recent finger movement into a
 * velocity that carries on once the finger lifts. The offset is not stored anywhere but in the
 * content's position, negated, so drags, jumps and the glide all go through scrollTo, where
 * Ends::Stop clamps. With Ends::Bounce the offset may leave the range, and update then brakes
 * harder and pulls it back.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/Painter.h"

namespace engine {
namespace {

constexpr float dragThreshold = 12;
constexpr float resistancePastEnd = 0.4f;
constexpr float restingSpeed = 8;

// Rates of exponential decay, for each second.
constexpr float fingerMemory = 25;
constexpr float friction = 3.5f;
constexpr float frictionPastEnd = 25;
constexpr float spring = 12;

}  // namespace

ScrollView::ScrollView(Size viewSize, Ends ends) : content_(add<Node>()), ends_(ends) {
    setAnchor({0, 0});
    setSize(viewSize);
    content_->setAnchor({0, 0});
    scheduleUpdate();
}

void ScrollView::setContentSize(Size size) {
    content_->setSize(size);
    // The x of 0 also scrolls back to the start, so a jump has to come after this call.
    content_->setPosition({0, this->size().height - size.height});
}

float ScrollView::range() const { return std::max(0.0f, content_->size().width - size().width); }

void ScrollView::jumpToPercent(float percent) { scrollTo(range() * percent / 100); }

void ScrollView::scrollTo(float offset) {
    if (ends_ == Ends::Stop) offset = std::clamp(offset, 0.0f, range());
    content_->setPosition({-offset, content_->position().y});
}

bool ScrollView::onTouchesBegan(const Touch& touch) {
    const Vec2 point = toLocal(touch.location);
    if (!isShown() || !Rect::of(size()).contains(point)) return false;
    if (!finger_) {
        finger_ = touch.finger;
        touchStart_ = point;
        lastTouchX_ = point.x;
        velocity_ = draggedThisFrame_ = 0;
    }
    return true;
}

void ScrollView::onTouchesMoved(const Touch& touch) {
    if (finger_ != touch.finger) return;
    const Vec2 point = toLocal(touch.location);
    // Until the threshold is passed lastTouchX_ stays at the start, so the first step covers the
    // whole distance and the content catches up with the finger.
    dragging_ |= isDrag(touchStart_, touch);
    if (!dragging_) return;
    const float distance = (lastTouchX_ - point.x) * (overshoot() == 0 ? 1 : resistancePastEnd);
    lastTouchX_ = point.x;
    draggedThisFrame_ += distance;
    scrollTo(offset() + distance);
}

bool ScrollView::isDrag(Vec2 start, const Touch& touch) const {
    return (toLocal(touch.location) - start).length() > dragThreshold;
}

void ScrollView::onTouchesEnded(const Touch& touch) {
    if (finger_ != touch.finger) return;
    finger_.reset();
    dragging_ = false;
}

void ScrollView::update(float dt) {
    if (dt <= 0) return;
    const auto kept = [dt](float rate) { return std::exp(-rate * dt); };
    if (finger_) {
        // Blends this frame's speed into the old one: at a dt of 0.02 the old velocity keeps
        // exp(-0.5), about 0.61. A finger that rests before it lifts feeds in zeros, so no flick
        // follows.
        velocity_ = std::lerp(draggedThisFrame_ / dt, velocity_, kept(fingerMemory));
        draggedThisFrame_ = 0;
        return;
    }
    const float past = overshoot();
    velocity_ *= kept(past == 0 ? friction : frictionPastEnd);
    if (std::abs(velocity_) < restingSpeed) velocity_ = 0;
    // Decay alone would never quite reach the end, so the last half unit is taken in one step.
    const float springBack = std::abs(past) < 0.5f ? past : past * (1 - kept(spring));
    scrollTo(offset() + velocity_ * dt - springBack);
}

void ScrollView::drawTree(Painter& painter, const Transform& parentToScreen) {
    painter.setClip((parentToScreen * toParent()).bounds(Rect::of(size())));
    Node::drawTree(painter, parentToScreen);
    painter.setClip(std::nullopt);
}

}  // namespace engine
