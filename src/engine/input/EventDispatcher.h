// Hands the host's touches and keys to the listeners of the running scene.
//
// It has one switch for the whole game. The switch is read once for each event, so a listener that
// turns input off does not keep that same event from the others.
#pragma once

#include <map>
#include <vector>

#include "engine/input/Listeners.h"

namespace engine {

class Node;

class EventDispatcher {
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // False while the switch is off, a fade is running or the game is in the background.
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

    bool enabled_ = true;
    std::map<int, HeldTouch> held_;  // By finger.
};

}  // namespace engine
