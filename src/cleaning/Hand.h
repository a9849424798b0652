// What a finger holds in a room or a task popup: one thing at a time, owned by the finger that took
// it. While it is held, other fingers neither move it, nor drop it, nor take anything.
//
// The holding finger's lift drops the thing. A touch that the system takes away drops it the same
// way, but it lands on nothing: a lost touch is a miss.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace game {

class Hand {
public:
    struct Holding {
        std::function<void(engine::Vec2 point)> move = {};
        std::function<void()> drop = {};
    };

    bool isHolding() const { return holding_ != nullptr; }
    bool holds(const engine::Touch& touch) const { return holding_ && finger_ == touch.finger; }
    // Nothing is taken while something is held: then it says no, and the caller picks nothing up.
    [[nodiscard]] bool take(const engine::Touch& touch, Holding holding);
    // From the holding finger alone; others are ignored, and each says whether it was the holder's.
    bool move(const engine::Touch& touch, engine::Vec2 point) const;
    bool lift(const engine::Touch& touch) { return letGo(touch, Landing::Lifted); }
    bool lose(const engine::Touch& touch) { return letGo(touch, Landing::Lost); }
    // Ends the hold from within: the finger holds nothing more, and no drop follows.
    void release();

    // For a drop: whether the thing that is let go lands on `target`.
    bool lands(const engine::Node& thing, const engine::Node& target) const {
        return landing_ == Landing::Lifted && thing.touches(target);
    }

private:
    enum class Landing { Lifted, Lost };

    bool letGo(const engine::Touch& touch, Landing landing);

    int finger_ = 0;
    // Shared with a call that is running, which may end the hold that it belongs to.
    std::shared_ptr<const Holding> holding_;
    Landing landing_ = Landing::Lifted;
};

}  // namespace game
