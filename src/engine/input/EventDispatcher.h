// Hands the host's touches and keys to the listeners of the running scene.
//
// Input is off for the whole game while anybody holds an `InputPause`. Whether it is off is read
// once for each event, so a listener that pauses input does not keep that same event from the
// others.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/input/Listeners.h"

namespace engine {

class Node;

// Keeps input off for as long as it is held. Releasing it, or destroying it, ends that pause alone.
class InputPause {
public:
    InputPause() = default;
    InputPause(InputPause&&) noexcept = default;
    InputPause& operator=(InputPause&& other) noexcept;
    ~InputPause() { release(); }

    void release();

private:
    friend class EventDispatcher;
    explicit InputPause(std::shared_ptr<int> holders);

    std::shared_ptr<int> holders_;
};

class EventDispatcher {
public:
    [[nodiscard]] InputPause pause() { return InputPause(holders_); }
    bool isPaused() const { return *holders_ > 0; }
    // False while input is paused, a fade is running or the game is in the background.
    bool isDelivering() const;

    void dispatch(TouchPhase phase, std::span<const Touch> touches);
    void releaseKey(int keyCode) const;
    void cancelAllTouches();
    void forgetRemovedNodes();

private:
    struct HeldTouch {
        Touch touch;
        std::vector<Node*> listeners;
    };

    void begin(const Touch& touch);
    void deliver(TouchPhase phase, std::span<const Touch> touches);
    void deliverTogether(TouchPhase phase, std::span<const Touch> touches);

    // Shared with the pauses, which may outlive the dispatcher when the game shuts down.
    std::shared_ptr<int> holders_ = std::make_shared<int>(0);
    std::map<int, HeldTouch> held_;  // By finger.
};

}  // namespace engine
