// Turns a desktop's events into the game's: fingers are fingers, the mouse is one more, the wheel
// is a pinch about the pointer, and Escape is the back key.
//
// Rubbing counts moves, so a finger's moves are merged to one a frame, however fast the mouse reports.
#pragma once

#include <SDL_events.h>

#include <functional>
#include <vector>

#include "engine/input/Listeners.h"

namespace engine::sdl {

class Input {
public:
    struct Handlers {
        std::function<void(TouchPhase, std::span<const Touch>)> touch;
        std::function<void()> backKey;
        std::function<void(bool minimised)> minimise;
        std::function<void()> quit;
    };

    Input(Size designSize, Handlers handlers) : designSize_(designSize), handlers_(std::move(handlers)) {}

    // Hands on all that has happened since the last frame.
    void poll(Size windowSize);
    // Sleeps until there is something to poll.
    static void wait();

private:
    void handle(const SDL_Event& event);
    void handleMouse(TouchPhase phase, Uint32 device, int x, int y);
    void handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger);
    void handleTouch(TouchPhase phase, const Touch& touch);
    // The window has lost the pointer or the focus, so no finger that is down will be seen to lift.
    void cancelPresses();
    void pinch(float notches);
    void flushMoves();
    Vec2 fromFractions(float x, float y) const { return Vec2{x, 1 - y} * designSize_.corner(); }

    Size designSize_;
    Size windowSize_;
    Handlers handlers_;
    std::vector<Touch> moves_;
    std::vector<Touch> pressed_;
    Vec2 pointer_;
    bool mouseIsDown_ = false;
};

}  // namespace engine::sdl
