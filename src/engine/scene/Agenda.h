// What one node has going on: its running actions and its timers.
//
// Callbacks may start and stop anything, themselves included. So nothing is erased while it could
// be running: it is marked, and swept away when the next frame opens. Likewise whatever is added
// during a frame waits for the next one.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <list>

#include "engine/actions/Action.h"

namespace engine {

class Agenda {
public:
    // Identifies a timer by the bytes of the member-function pointer that it calls.
    using Key = std::array<std::byte, 2 * sizeof(void*)>;
    using Callback = std::function<void(float dt)>;

    void run(Node& node, Action action);
    void stopActions();
    bool hasActions() const;

    void callOnce(Key key, float delay, Callback callback);
    void callEvery(Key key, float interval, Callback callback);
    void cancel(Key key);
    void cancelTimers();

    // Returns whether there is anything to do in this frame.
    bool openFrame();
    void advanceActions(double dt);
    void advanceTimers(double dt);

private:
    struct Running {
        Action action;
        ActionStep::Run run;
        bool started = false;
    };
    struct Timer {
        Key key;
        Callback callback;
        double remaining;
        std::optional<double> interval;
        bool started = false;
        bool cancelled = false;
    };

    std::list<Running> actions_;
    std::list<Timer> timers_;
};

}  // namespace engine
