// A picture that can be tapped. While it is shown it swallows the touches that go down on it, and
// acts if the finger also lifts on it. In a scroll view a drag scrolls instead, and a finger that
// drags is no tap, even where the view follows another finger.
#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Sprite.h"

namespace engine {

class ScrollView;

class Button : public Sprite, public TouchListener {
public:
    // Without an action the button only keeps touches from what lies beneath it.
    Button(std::string_view picture, Vec2 position, std::function<void()> action = {})
        : Sprite(picture, position), action_(std::move(action)) {}

protected:
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onTouchLost(const Touch& touch) override;
    bool swallowsTouches() const override { return true; }

private:
    bool isUnder(const Touch& touch) const;
    ScrollView* scrollView() const;

    std::function<void()> action_;
    std::optional<int> pressingFinger_;
    Vec2 pressedAt_;  // In the scroll view, if there is one.
};

}  // namespace engine
