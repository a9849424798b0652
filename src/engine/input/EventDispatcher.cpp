/*
 * Routes touches and keys to the nodes of the running scene that implement the listener
 * interfaces. A new touch is offered from the topmost node down, and held_ records who gets the
 * rest of it, until it ends or is cancelled. Multi-touch listeners get their share of an event in
 * one call. A listener may remove nodes during delivery, so listenerIn tests each node just before
 * it is used. held_ keeps plain pointers, so forgetRemovedNodes has to run before removed nodes
 * are destroyed.
 */
#include "engine/input/EventDispatcher.h"

#include <utility>

#include "engine/Engine.h"

namespace engine {
namespace {

template <class Listener>
std::vector<Node*> topmostFirst() {
    std::vector<Node*> nodes;
    director().runningScene()->forEach([&](Node& node) {
        if (dynamic_cast<Listener*>(&node)) nodes.push_back(&node);
    });
    // Puts the topmost first provided that forEach visits the scene from the bottom up.
    std::ranges::reverse(nodes);
    return nodes;
}

// Null also if an earlier listener has just removed the node.
template <class Listener>
Listener* listenerIn(Node* node) {
    return node->isRemoved() ? nullptr : dynamic_cast<Listener*>(node);
}

}  // namespace

InputPause::InputPause(std::shared_ptr<int> holders) : holders_(std::move(holders)) { ++*holders_; }

InputPause& InputPause::operator=(InputPause&& other) noexcept {
    // Without this test, assigning a pause to itself would release it.
    if (this != &other) {
        release();
        holders_ = std::move(other.holders_);
    }
    return *this;
}

void InputPause::release() {
    // The pointer is emptied as the count drops, so a second release, or the destructor after it,
    // does not count down again.
    if (holders_) --*std::exchange(holders_, nullptr);
}

bool EventDispatcher::isDelivering() const {
    // topmostFirst uses the running scene without a null test, so begin and releaseKey rely on
    // this check.
    return !isPaused() && director().runningScene() && !director().isFading() && director().isAnimating();
}

void EventDispatcher::dispatch(TouchPhase phase, std::span<const Touch> touches) {
    const bool delivering = isDelivering();
    if (phase == TouchPhase::Began) {
        deliver(TouchPhase::Cancelled, touches);  // A finger that comes down twice has lost its end.
        // A touch that starts while input is off gets no entry in held_, so its later moves and
        // its end reach nobody.
        if (!delivering) return;
        for (const Touch& touch : touches) begin(touch);
        // Waits until begin has run for all the touches, so that fingers landing together arrive
        // in one call.
        deliverTogether(phase, touches);
    } else if (delivering) {
        deliver(phase, touches);
    } else if (phase != TouchPhase::Moved) {
        // Listeners still have to learn that the touch is over, so an end becomes a cancellation.
        // Moves are dropped, and the touch stays held.
        deliver(TouchPhase::Cancelled, touches);
    }
}

void EventDispatcher::begin(const Touch& touch) {
    auto& listeners = (held_[touch.finger] = {touch, {}}).listeners;
    for (Node* node : topmostFirst<TouchListener>()) {
        auto* listener = listenerIn<TouchListener>(node);
        if (!listener || (touch.isGesture && !listener->swallowsTouches())) continue;
        if (!listener->onTouchesBegan(touch)) continue;
        listeners.push_back(node);
        // Returning here also keeps the touch from the multi-touch listeners, even those higher
        // up, as they are added only after this loop.
        if (listener->swallowsTouches()) return;
    }
    for (Node* node : topmostFirst<MultiTouchListener>()) listeners.push_back(node);
}

void EventDispatcher::deliver(TouchPhase phase, std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        const auto held = held_.find(touch.finger);
        if (held == held_.end()) continue;
        // Kept up to date so that cancelAllTouches can report the last known location.
        held->second.touch = touch;
        for (Node* node : held->second.listeners) {
            auto* listener = listenerIn<TouchListener>(node);
            if (!listener) continue;
            if (phase == TouchPhase::Moved) listener->onTouchesMoved(touch);
            if (phase == TouchPhase::Ended) listener->onTouchesEnded(touch);
            if (phase == TouchPhase::Cancelled) listener->onTouchLost(touch);
        }
    }
    // Has to come before the erasing below, because it looks the fingers up in held_.
    deliverTogether(phase, touches);
    if (phase == TouchPhase::Moved) return;
    for (const Touch& touch : touches) held_.erase(touch.finger);
}

void EventDispatcher::deliverTogether(TouchPhase phase, std::span<const Touch> touches) {
    // Shares are gathered first and handed out afterwards: if one node holds two fingers that both
    // moved, it gets a single call with two touches.
    std::vector<std::pair<Node*, std::vector<Touch>>> shares;
    for (const Touch& touch : touches) {
        const auto held = held_.find(touch.finger);
        if (held == held_.end()) continue;
        for (Node* node : held->second.listeners) {
            if (!listenerIn<MultiTouchListener>(node)) continue;
            auto share = std::ranges::find(shares, node, [](const auto& entry) { return entry.first; });
            if (share == shares.end()) share = shares.insert(share, {node, {}});
            share->second.push_back(touch);
        }
    }
    for (const auto& [node, share] : shares) {
        // Looked up again, since a listener called earlier in this loop may have removed the node.
        if (auto* listener = listenerIn<MultiTouchListener>(node)) listener->onTouches(phase, share);
    }
}

void EventDispatcher::releaseKey(int keyCode) const {
    if (!isDelivering()) return;
    for (Node* node : topmostFirst<KeyListener>()) {
        auto* listener = listenerIn<KeyListener>(node);
        // A key is not used up: each listener that hears keys when its turn comes gets it.
        if (listener && listener->hearsKeys()) listener->onKeyReleased(keyCode);
    }
}

void EventDispatcher::cancelAllTouches() {
    // Copied out first, because deliver erases entries from held_ and would upset a loop over it.
    std::vector<Touch> touches;
    for (const auto& [finger, held] : held_) touches.push_back(held.touch);
    deliver(TouchPhase::Cancelled, touches);
}

void EventDispatcher::forgetRemovedNodes() {
    // The entry itself stays even with no listeners left; the end of the touch erases it.
    for (auto& [finger, held] : held_) std::erase_if(held.listeners, std::mem_fn(&Node::isRemoved));
}

}  // namespace engine
