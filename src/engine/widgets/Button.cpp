/*
 * Tracks the one finger that presses the button, while passing its touches on to the nearest
 * scroll view above it, which may turn the press into a drag.
 */
#include "engine/widgets/Button.h"

#include "engine/widgets/ScrollView.h"

namespace engine {

bool Button::isUnder(const Touch& touch) const {
    return isShown() && Rect::of(size()).contains(toLocal(touch.location));
}

ScrollView* Button::scrollView() const {
    for (Node* node = parent(); node; node = node->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(node)) return view;
    }
    return nullptr;
}

bool Button::onTouchesBegan(const Touch& touch) {
    if (!isUnder(touch)) return false;
    ScrollView* view = scrollView();
    // A touch that the view refuses cannot press the button either.
    if (view && !view->onTouchesBegan(touch)) return false;
    // A second finger is swallowed, but the first keeps the press.
    if (pressingFinger_) return true;
    pressingFinger_ = touch.finger;
    if (view) pressedAt_ = view->toLocal(touch.location);
    return true;
}

void Button::onTouchesMoved(const Touch& touch) {
    ScrollView* view = scrollView();
    if (!view) return;
    view->onTouchesMoved(touch);
    const bool dragsThePress = pressingFinger_ == touch.finger && view->isDrag(pressedAt_, touch);
    // Once the view is dragging, by whichever finger, the press is dropped.
    if (view->isDragging() || dragsThePress) pressingFinger_.reset();
}

void Button::onTouchesEnded(const Touch& touch) {
    // Worked out first, since `onTouchLost` clears the press.
    const bool tapped = pressingFinger_ == touch.finger && isUnder(touch);
    onTouchLost(touch);
    if (tapped && action_) action_();
}

void Button::onTouchLost(const Touch& touch) {
    if (pressingFinger_ == touch.finger) pressingFinger_.reset();
    if (ScrollView* view = scrollView()) view->onTouchesEnded(touch);
}

}  // namespace engine
