// A window, placed by its lower-left corner, onto wider content that the player drags sideways.
// It clips the content, lets it glide on after a flick and, if asked to, bounces at the ends.
#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace engine {

class ScrollView : public Node, public TouchListener {
public:
    enum class Ends { Stop, Bounce };

    ScrollView(Size viewSize, Ends ends);

    // The parent of everything that scrolls.
    Node& content() { return *content_; }
    // The content's top edge is kept at the top of the view.
    void setContentSize(Size size);
    void jumpToPercent(float percent);
    // Whether the finger has gone far enough to be scrolling rather than tapping.
    bool isDragging() const { return dragging_; }
    // The same question of any finger, which came down at `start` in the view's own coordinates.
    bool isDrag(Vec2 start, const Touch& touch) const;

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onTouchLost(const Touch& touch) override { onTouchesEnded(touch); }
    bool swallowsTouches() const override { return true; }

    void drawTree(Painter& painter, const Transform& parentToScreen) override;

private:
    void update(float dt) override;
    float range() const;
    float offset() const { return -content_->position().x; }
    float overshoot() const { return offset() - std::clamp(offset(), 0.0f, range()); }
    void scrollTo(float offset);

    Node* content_;
    Ends ends_;
    std::optional<int> finger_;
    Vec2 touchStart_;
    float lastTouchX_ = 0;
    bool dragging_ = false;
    float draggedThisFrame_ = 0;
    float velocity_ = 0;
};

}  // namespace engine
