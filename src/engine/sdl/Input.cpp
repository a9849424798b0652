/*
 * Empties SDL's event queue once per poll and sorts the events into touches, pinches, keys and
 * window changes. Mouse and fingers meet in handleTouch, which holds moves back in moves_ and
 * notes in pressed_ who is down. Held moves go out before handleTouch passes on a press or a lift,
 * and at the end of the poll, so the game sees each finger's touches in order.
 */
#include "engine/sdl/Input.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace engine::sdl {
namespace {

// Real fingers are numbered from 0 upwards.
constexpr int mouseFinger = -1;
constexpr int leftPinchFinger = -2;
constexpr int rightPinchFinger = -3;

// In design units to either side of the pointer, so a pinch starts with its fingers 20 apart.
constexpr float pinchReach = 10;
constexpr float zoomPerNotch = 1.15f;

}  // namespace

// Given null, SDL leaves the event in the queue, where poll will find it.
void Input::wait() { SDL_WaitEvent(nullptr); }

void Input::poll(Size windowSize) {
    // Stored before any event is handled, as handleMouse divides by it.
    windowSize_ = windowSize;
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    flushMoves();
}

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return handlers_.quit();
        case SDL_FINGERDOWN: return handleFinger(TouchPhase::Began, event.tfinger);
        case SDL_FINGERMOTION: return handleFinger(TouchPhase::Moved, event.tfinger);
        case SDL_FINGERUP: return handleFinger(TouchPhase::Ended, event.tfinger);
        case SDL_MOUSEMOTION: return handleMouse(TouchPhase::Moved, event.motion.which, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return handleMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                               event.button.which, event.button.x, event.button.y);
        case SDL_MOUSEWHEEL: return pinch(event.wheel.preciseY);
        case SDL_KEYUP:
            // Acting on the release gives one back key however long Escape is held, as only
            // presses repeat.
            if (event.key.keysym.sym == SDLK_ESCAPE) handlers_.backKey();
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_LEAVE) {
                cancelPresses();
            }
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) handlers_.minimise(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                event.window.event == SDL_WINDOWEVENT_SHOWN) {
                handlers_.minimise(false);
            }
            return;
        default: return;
    }
}

void Input::handleMouse(TouchPhase phase, Uint32 device, int x, int y) {
    if (device == SDL_TOUCH_MOUSEID) return;  // The echo of a real finger.
    // Kept up to date even with no button down, because the wheel pinches about this point.
    pointer_ = fromFractions(static_cast<float>(x) / windowSize_.width, static_cast<float>(y) / windowSize_.height);
    // Drops plain hovering, and also the release that follows a press already cancelled.
    if (phase != TouchPhase::Began && !mouseIsDown_) return;
    mouseIsDown_ = phase != TouchPhase::Ended;
    handleTouch(phase, {mouseFinger, pointer_});
}

void Input::handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;  // The echo of the mouse.
    // SDL's finger number has 64 bits. Keeping the low 31 makes it fit and never negative, so it
    // cannot clash with the mouse or the pinch.
    const auto number = static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
    handleTouch(phase, {number, fromFractions(finger.x, finger.y)});
}

void Input::handleTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Moved) {
        // Only the latest place counts: moves to 10, 12 and 15 within a frame go out as one move
        // to 15.
        std::erase_if(moves_, [&](const Touch& earlier) { return earlier.finger == touch.finger; });
        moves_.push_back(touch);
        return;
    }
    flushMoves();
    // A finger has at most one entry, even if it begins twice. The entry keeps the place where the
    // finger went down, and that is what a cancellation reports.
    std::erase_if(pressed_, [&](const Touch& earlier) { return earlier.finger == touch.finger; });
    if (phase == TouchPhase::Began) pressed_.push_back(touch);
    handlers_.touch(phase, {&touch, 1});
}

void Input::cancelPresses() {
    flushMoves();
    mouseIsDown_ = false;
    // The list is emptied before any handler runs, so a handler that leads back here finds nothing
    // to cancel twice.
    for (const Touch& touch : std::exchange(pressed_, {})) handlers_.touch(TouchPhase::Cancelled, {&touch, 1});
}

void Input::flushMoves() {
    // The handler sees a span over a temporary that dies when the call returns, so it must copy
    // any touches it wants to keep.
    if (!moves_.empty()) handlers_.touch(TouchPhase::Moved, std::exchange(moves_, {}));
}

void Input::pinch(float notches) {
    // With the button down the mouse is already a finger, and a pinch would add two more to that
    // touch.
    if (mouseIsDown_) return;
    const auto fingers = [this](float reach) {
        return std::array{Touch{leftPinchFinger, pointer_ - Vec2{reach, 0}, true},
                          Touch{rightPinchFinger, pointer_ + Vec2{reach, 0}, true}};
    };
    // Two notches up move each finger from 10 to about 13.2 from the pointer. The clamp holds one
    // event's zoom between about 0.57 and 1.75.
    const auto spread = fingers(pinchReach * std::pow(zoomPerNotch, std::clamp(notches, -4.0f, 4.0f)));
    handlers_.touch(TouchPhase::Began, fingers(pinchReach));
    handlers_.touch(TouchPhase::Moved, spread);
    // The pair begins and is cancelled within this call and never enters pressed_, so no pinch is
    // left open between wheel events.
    handlers_.touch(TouchPhase::Cancelled, spread);
}

}  // namespace engine::sdl
