// Hands the host's touches and keys to the listeners of the running scene.
//
// Input is off for the whole game while anybody holds an `InputPause` of the dispatcher's, and one
// listener's back key while anybody holds one of that listener's. Whether input is off is read once
// for each event, so a listener that pauses input does not keep that same event from the others.
#pragma once

#include <map>
#include <vector>

#include "engine/input/Listeners.h"

namespace engine {

class Node;

class EventDispatcher {
public:
    [[nodiscard]] InputPause pause() { return pauses_.take(); }
    bool isPaused() const { return pauses_.areHeld(); }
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

    Pauses pauses_;
    std::map<int, HeldTouch> held_;  // By finger.
};

}  // namespace engine
