// An action changes a node over time. Actions.h has the functions that make them.
#pragma once

#include <memory>
#include <optional>

namespace engine {

class Node;

// Durations are written as floats but summed as doubles; this absorbs the difference.
inline constexpr double timeTolerance = 1e-5;

class ActionStep {
public:
    struct Run {
        Node& node;
        bool stopped = false;  // May be set by a callback in the middle of `advance`.
    };

    virtual ~ActionStep() = default;

    // Spends up to `seconds`. On finishing, returns the time left over and is ready to play again.
    virtual std::optional<double> advance(Run& run, double seconds) = 0;
};

using Action = std::unique_ptr<ActionStep>;

}  // namespace engine
