/*
 * Combines actions into larger ones that play in order, side by side or repeatedly. A composite
 * passes the frame's seconds to its children, takes back what they did not use, and returns
 * nullopt while it is unfinished. On finishing it resets its own progress, which is what lets
 * composites be nested and repeated. A callback may set run.stopped during a child's advance, so
 * the flag is tested before another child is advanced.
 */
#include <algorithm>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

class Sequence final : public ActionStep {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    std::optional<double> advance(Run& run, double seconds) override {
        for (; current_ < steps_.size(); ++current_) {
            // With delays of 0.2 and 0.3 s and a frame of 0.25 s, the first step returns 0.05,
            // which the second spends in the same frame.
            const auto left = steps_[current_]->advance(run, seconds);
            // The flag counts even if the step has finished: a callback that stops the action must
            // keep the later steps from running.
            if (!left || run.stopped) return std::nullopt;
            seconds = *left;
        }
        current_ = 0;
        return seconds;
    }

private:
    std::vector<Action> steps_;
    std::size_t current_ = 0;
};

class Spawn final : public ActionStep {
public:
    explicit Spawn(std::vector<Action> steps) : steps_(std::move(steps)), finished_(steps_.size()) {}

    std::optional<double> advance(Run& run, double seconds) override {
        double leftByAll = seconds;
        for (std::size_t i = 0; i < steps_.size() && !run.stopped; ++i) {
            if (finished_[i]) continue;
            const auto left = steps_[i]->advance(run, seconds);
            finished_[i] = left.has_value();
            // The child that needs the most time sets the leftover: if two children leave 0.3 and
            // 0.1 s of a frame, 0.1 is passed on.
            leftByAll = std::min(leftByAll, left.value_or(0));
        }
        // Also taken when the loop broke off at a stop with children still unfinished.
        if (std::ranges::count(finished_, false) > 0) return std::nullopt;
        // All flags are true here, so flipping clears them for the next play.
        finished_.flip();
        return leftByAll;
    }

private:
    std::vector<Action> steps_;
    std::vector<bool> finished_;
};

class Repeat final : public ActionStep {
public:
    Repeat(unsigned times, Action step) : times_(times), step_(std::move(step)) {}

    std::optional<double> advance(Run& run, double seconds) override {
        while (done_ < times_) {
            const auto left = step_->advance(run, seconds);
            if (!left || run.stopped) return std::nullopt;
            ++done_;
            // A step that takes no time goes round once a frame, or it would never let go.
            if (*left >= seconds && done_ < times_) return std::nullopt;
            // The next round gets the rest of the frame: three delays of 0.2 s in a frame of 0.5 s
            // finish two rounds, and the third starts with 0.1 s.
            seconds = *left;
        }
        done_ = 0;
        return seconds;
    }

private:
    unsigned times_;
    unsigned done_ = 0;
    Action step_;
};

}  // namespace

Action sequence(std::vector<Action> actions) { return std::make_unique<Sequence>(std::move(actions)); }

Action spawn(std::vector<Action> actions) { return std::make_unique<Spawn>(std::move(actions)); }

Action repeat(int times, Action action) {
    // The cast wraps negative counts: with a 32-bit unsigned, -1 becomes 4294967295 rounds.
    return std::make_unique<Repeat>(static_cast<unsigned>(times), std::move(action));
}

Action repeatForever(Action action) { return repeat(endless, std::move(action)); }

}  // namespace engine
