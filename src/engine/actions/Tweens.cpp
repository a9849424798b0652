/*
 * Builds the basic actions on one pattern: a tween reads a starting value from the node when it
 * begins, then writes a new value on each advance, worked out from that start and the progress.
 * Tween::advance keeps the time, and the two tween helpers turn plain callables into such an
 * action. Effects that happen at once, such as call and hideSelf, are tweens of length 0, and
 * animate strings some of these together with delays. Picture and percentage changes cast the node
 * by reference, so they throw std::bad_cast on a node of the wrong type.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// `read(node)` gives the starting value; `write(node, start, progress)` sets the current one.
template <class Read, class Write>
TweenAction tween(float seconds, Read read, Write write) {
    class Change final : public Tween {
    public:
        Change(float seconds, Read read, Write write) : Tween(seconds), read_(read), write_(std::move(write)) {}

    private:
        // Read at the start of each play and not when the action is made, so a repeated tween goes
        // on from where the node is by then.
        void begin(Node& node) override { start_ = std::invoke(read_, node); }
        void apply(Node& node, float progress) override { write_(node, start_, progress); }

        Read read_;
        Write write_;
        std::invoke_result_t<Read, Node&> start_{};
    };
    return std::make_unique<Change>(seconds, read, std::move(write));
}

// For changes that do not depend on how they find the node.
template <class Write>
TweenAction tween(float seconds, Write write) {
    // The tag is read only to fit the general form above; the unnamed int receives it and nothing
    // uses it.
    return tween(seconds, &Node::tag, [write = std::move(write)](Node& node, int, float t) { write(node, t); });
}

// Each jump is a parabola that is 0 at both ends and reaches height halfway: 50 * 4 * 0.5 * 0.5 =
// 50. With two jumps, progress 0.75 gives phase 0.5, the top of the second. Progress 1 gives phase
// 0, so the node ends on its goal.
Vec2 hop(float progress, float height, int jumps) {
    const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

// Runs from 0 to 1 but dips below 0 first, so the node backs away before it sets off: at 0.25 the
// result is 0.0625 * (0.25 - 1.275), about -0.064.
float backIn(float t) {
    constexpr float overshoot = 1.7f;
    return t * t * (t + overshoot * (t - 1));
}

}  // namespace

std::optional<double> Tween::advance(Run& run, double seconds) {
    // elapsed_ is empty between plays, so this happens once for each play.
    if (!elapsed_) begin(run.node);
    const double elapsed = elapsed_.value_or(0) + seconds;
    if (elapsed + timeTolerance >= duration_) {
        // The last write uses exactly 1 and skips the curve, so the goal is met whatever the frame
        // lengths were.
        apply(run.node, 1);
        elapsed_.reset();
        // Slightly negative if the tolerance ended the tween early; the next action then starts
        // with that small debt, and the total stays true.
        return elapsed - duration_;
    }
    // The max keeps such a debt from giving a progress below 0.
    const auto progress = static_cast<float>(std::max(elapsed, 0.0) / duration_);
    apply(run.node, curve_ ? curve_(progress) : progress);
    elapsed_ = elapsed;
    return std::nullopt;
}

TweenAction moveTo(float seconds, Vec2 position) { return jumpTo(seconds, position, 0); }

TweenAction moveBy(float seconds, Vec2 offset) { return jumpBy(seconds, offset, 0); }

TweenAction jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, &Node::position, [=](Node& node, Vec2 start, float t) {
        node.setPosition(lerp(start, position, t) + hop(t, height, jumps));
    });
}

// The offset counts from where each play begins, so repeating adds up: two plays of {10, 0} end 20
// to the right.
TweenAction jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return tween(seconds, &Node::position, [=](Node& node, Vec2 start, float t) {
        node.setPosition(start + offset * t + hop(t, height, jumps));
    });
}

TweenAction scaleTo(float seconds, Vec2 scale) {
    return tween(seconds, &Node::scale, [=](Node& node, Vec2 start, float t) { node.setScale(lerp(start, scale, t)); });
}

TweenAction scaleTo(float seconds, float scale) { return scaleTo(seconds, {scale, scale}); }

TweenAction rotateTo(float seconds, float degrees) {
    return tween(seconds, &Node::rotation, [=](Node& node, float start, float t) {
        // The remainder lies within -180 to 180, which picks the shorter way. From 350 to 10 it is
        // 20, so the angle runs from -10, the same direction as 350, up to 10.
        node.setRotation(degrees - std::remainder(degrees - start, 360.0f) * (1 - t));
    });
}

TweenAction rotateBy(float seconds, float degrees) {
    // Dropping whole turns from the start, so that 370 becomes 10, keeps the angle of an endless
    // spin small enough for a float to stay precise.
    return tween(seconds, &Node::rotation,
                 [=](Node& node, float start, float t) { node.setRotation(std::fmod(start, 360.0f) + degrees * t); });
}

TweenAction fadeTo(float seconds, int opacity) {
    return tween(seconds, &Node::opacity, [=](Node& node, int start, float t) {
        // The change is cut towards zero: halfway from 255 to 0 it is -127, giving 128. At
        // progress 1 it is whole, so the goal is met.
        node.setOpacity(start + static_cast<int>(static_cast<float>(opacity - start) * t));
    });
}

TweenAction fadeIn(float seconds) { return fadeTo(seconds, 255); }

TweenAction fadeOut(float seconds) { return fadeTo(seconds, 0); }

TweenAction progressFromTo(float seconds, float from, float to) {
    // Starts at from, whatever percentage the timer shows.
    return tween(seconds, [=](Node& node, float t) {
        dynamic_cast<ProgressTimer&>(node).setPercentage(std::lerp(from, to, t));
    });
}

TweenAction easeBackIn(TweenAction tween) {
    // A tween holds a single curve, so this replaces one set earlier.
    tween->setCurve(backIn);
    return tween;
}

TweenAction easeBackOut(TweenAction tween) {
    // The same curve turned round: it passes the goal and settles back, reaching about 1.064 at
    // 0.75.
    tween->setCurve([](float t) { return 1 - backIn(1 - t); });
    return tween;
}

Action animate(const std::vector<std::string>& frames, float secondsPerFrame) {
    std::vector<Action> steps;
    for (const std::string& frame : frames) {
        // Pictures are looked up while the action is being made, so playing it needs no lookup by
        // name.
        steps.push_back(tween(0, [picture = pictures().get(frame)](Node& node, float) {
            dynamic_cast<Sprite&>(node).setPicture(picture);
        }));
        // The last picture gets its full time too, so the action lasts the number of frames times
        // secondsPerFrame.
        steps.push_back(delay(secondsPerFrame));
    }
    return sequence(std::move(steps));
}

Action delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

Action call(std::function<void()> callback) {
    return tween(0, [callback = std::move(callback)](Node&, float) { callback(); });
}

Action showSelf() {
    return tween(0, [](Node& node, float) { node.show(); });
}

Action hideSelf() {
    return tween(0, [](Node& node, float) { node.hide(); });
}

Action parkSelf() {
    return tween(0, [](Node& node, float) { node.park(); });
}

Action removeSelf() {
    return tween(0, [](Node& node, float) { node.removeFromParent(); });
}

}  // namespace engine
