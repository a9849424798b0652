/*
 * Holds a node's actions and timers and moves them on frame by frame. openFrame comes first: it
 * sweeps out what was marked and admits what was added, then the two advance methods run what was
 * admitted. The lists let callbacks append entries without moving the one that is running.
 */
#include "engine/scene/Agenda.h"

#include <algorithm>

namespace engine {

void Agenda::run(Node& node, Action action) { actions_.push_back({std::move(action), {node}}); }

void Agenda::stopActions() {
    for (Running& running : actions_) running.run.stopped = true;
}

bool Agenda::hasActions() const {
    return std::ranges::any_of(actions_, [](const Running& running) { return !running.run.stopped; });
}

void Agenda::callOnce(Key key, float delay, Callback callback) {
    cancel(key);
    timers_.push_back({key, std::move(callback), delay, std::nullopt});
}

void Agenda::callEvery(Key key, float interval, Callback callback) {
    // A timer cancelled earlier in the frame is still listed, but must not block a new one with
    // its key.
    const auto isTicking = [&](const Timer& timer) { return timer.key == key && timer.interval && !timer.cancelled; };
    if (std::ranges::any_of(timers_, isTicking)) return;
    timers_.push_back({key, std::move(callback), interval, interval});
}

void Agenda::cancel(Key key) {
    for (Timer& timer : timers_) timer.cancelled |= timer.key == key;
}

void Agenda::cancelTimers() {
    for (Timer& timer : timers_) timer.cancelled = true;
}

bool Agenda::openFrame() {
    if (actions_.empty() && timers_.empty()) return false;
    actions_.remove_if([](const Running& running) { return running.run.stopped; });
    timers_.remove_if([](const Timer& timer) { return timer.cancelled; });
    for (Running& running : actions_) running.started = true;
    for (Timer& timer : timers_) timer.started = true;
    return true;
}

void Agenda::advanceActions(double dt) {
    for (auto& [action, run, started] : actions_) {
        if (started && !run.stopped && action->advance(run, dt)) run.stopped = true;
    }
}

void Agenda::advanceTimers(double dt) {
    for (Timer& timer : timers_) {
        if (!timer.started || timer.cancelled) continue;
        timer.remaining -= dt;
        if (timer.remaining > timeTolerance) continue;
        // Adding the interval carries the overshoot into the next round: at 0.02 left, a step of
        // 0.05 and an interval of 0.1 leave 0.07.
        timer.remaining += timer.interval.value_or(0);
        // Set before the call, so that a cancellation made by the callback itself is not
        // overwritten.
        timer.cancelled = !timer.interval;
        timer.callback(static_cast<float>(dt));
    }
}

}  // namespace engine
