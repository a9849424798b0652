// A node in the running scene gets input by deriving from one of these.
#pragma once

#include <memory>
#include <span>

#include "engine/Geometry.h"

namespace engine {

struct Touch {
    int finger = 0;
    Vec2 location;  // On the screen, in design units.
    // Made up by the host to stand for a gesture, such as the wheel's pinch. A widget in the way
    // stops it like any touch, but layers never take it for a tap.
    bool isGesture = false;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

inline constexpr int backKey = 6;

// Gets touches one by one, topmost listener first.
class TouchListener {
public:
    virtual ~TouchListener() = default;

    // Returning true claims the touch: only then do its moves and its end follow.
    virtual bool onTouchesBegan(const Touch& touch) = 0;
    virtual void onTouchesMoved(const Touch& /*touch*/) {}
    virtual void onTouchesEnded(const Touch& /*touch*/) {}
    // Comes in place of the end if the touch is cancelled, or ends while input is off.
    virtual void onTouchLost(const Touch& /*touch*/) {}
    // Whether a touch that this listener claims is kept from those beneath it.
    virtual bool swallowsTouches() const { return false; }
};

// Gets all the touches of an event at once, except those that were swallowed. A touch that ends
// while input is off is reported as cancelled.
class MultiTouchListener {
public:
    virtual ~MultiTouchListener() = default;
    virtual void onTouches(TouchPhase phase, std::span<const Touch> touches) = 0;
};

// Keeps something off for as long as it is held. Releasing it, or destroying it, ends that pause
// alone.
class InputPause {
public:
    InputPause() = default;
    InputPause(InputPause&&) noexcept = default;
    InputPause& operator=(InputPause&& other) noexcept;
    ~InputPause() { release(); }

    void release();

private:
    friend class Pauses;
    explicit InputPause(std::shared_ptr<int> holders);

    std::shared_ptr<int> holders_;
};

// What is off while any of its pauses is held.
class Pauses {
public:
    [[nodiscard]] InputPause take() { return InputPause(holders_); }
    bool areHeld() const { return *holders_ > 0; }

private:
    // Shared with the pauses, which may outlive their owner when the game shuts down.
    std::shared_ptr<int> holders_ = std::make_shared<int>(0);
};

class KeyListener {
public:
    virtual ~KeyListener() = default;
    virtual void onKeyReleased(int keyCode) = 0;

    // Its keys come while input is on and none of these pauses is held.
    [[nodiscard]] InputPause pauseKeys() { return keyPauses_.take(); }
    bool hearsKeys() const { return !keyPauses_.areHeld(); }

private:
    Pauses keyPauses_;
};

}  // namespace engine
