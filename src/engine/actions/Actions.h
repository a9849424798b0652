// The actions, made to be read as sentences:
//
//     bin->run(sequence(delay(1.0f), easeBackIn(moveTo(0.5f, entry))));
//
// An action counts as running at once and first takes effect on the next frame, even if it lasts
// no time. Sequences and repeats carry leftover time over, so their timing does not drift.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/actions/Action.h"

namespace engine {

// An action that takes a node from how it finds it to a goal, along a curve.
class Tween : public ActionStep {
public:
    using Curve = float (*)(float);

    explicit Tween(float duration) : duration_(duration) {}
    void setCurve(Curve curve) { curve_ = curve; }
    std::optional<double> advance(Run& run, double seconds) final;

private:
    virtual void begin(Node& node) = 0;
    virtual void apply(Node& node, float progress) = 0;

    double duration_;
    std::optional<double> elapsed_;
    Curve curve_ = nullptr;
};

using TweenAction = std::unique_ptr<Tween>;

TweenAction moveTo(float seconds, Vec2 position);
TweenAction moveBy(float seconds, Vec2 offset);
TweenAction jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
TweenAction jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
TweenAction scaleTo(float seconds, Vec2 scale);
TweenAction scaleTo(float seconds, float scale);
TweenAction rotateTo(float seconds, float degrees);  // The shorter way round.
TweenAction rotateBy(float seconds, float degrees);
TweenAction fadeTo(float seconds, int opacity);
TweenAction fadeIn(float seconds);
TweenAction fadeOut(float seconds);
TweenAction progressFromTo(float seconds, float from, float to);  // For a ProgressTimer.

TweenAction easeBackIn(TweenAction tween);
TweenAction easeBackOut(TweenAction tween);

// For a Sprite: shows each picture in turn and stays on the last.
Action animate(const std::vector<std::string>& frames, float secondsPerFrame);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action showSelf();
Action hideSelf();
Action parkSelf();
Action removeSelf();

// As a repeat count, -1 wraps round to more repetitions than anyone will wait for.
inline constexpr int endless = -1;

Action repeat(int times, Action action);
Action repeatForever(Action action);
Action sequence(std::vector<Action> actions);
Action spawn(std::vector<Action> actions);

template <class... Actions>
std::vector<Action> actionList(Actions... actions) {
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

// One after another.
template <class... More>
Action sequence(Action first, More... more) {
    return sequence(actionList(std::move(first), std::move(more)...));
}

// All at once, until the longest has ended.
template <class... More>
Action spawn(Action first, More... more) {
    return spawn(actionList(std::move(first), std::move(more)...));
}

}  // namespace engine
