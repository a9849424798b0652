/*
 * Steps and draws the top scene of a stack. A request waits in a single slot until the next step
 * empties it, and a fade is a black quad drawn over first the old scene, then the new. Within a
 * step, actions run before timers, and removed nodes are destroyed after both.
 */
#include "engine/scene/Director.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/scene/Painter.h"

namespace engine {
namespace {

// A longer frame (loading, a suspended machine) counts as this long, so that timers do not jump.
constexpr double longestFrame = 1.0 / 15;

}  // namespace

void Director::replaceScene(Scene scene, float fadeSeconds) { change_ = Change{true, std::move(scene), fadeSeconds}; }

void Director::pushScene(Scene scene, float fadeSeconds) { change_ = Change{false, std::move(scene), fadeSeconds}; }

void Director::popScene() {
    // The last scene cannot be popped. With no incoming scene, the change uncovers the one below.
    if (stack_.size() > 1) change_ = Change{true, nullptr, 0};
}

void Director::changeScene() {
    if (!change_) return;
    Change change = std::move(*change_);
    change_.reset();
    dispatcher().cancelAllTouches();

    // This pointer outlasts the move below, as the scene itself stays where it is. After a push,
    // the stack still owns it.
    Node* from = runningScene();
    if (from && change.leavesCurrent) {
        outgoing_ = std::move(stack_.back());
        stack_.pop_back();
    }
    if (change.incoming) stack_.push_back(std::move(change.incoming));

    if (from && change.fadeSeconds > 0) {
        fade_ = Fade{from, change.fadeSeconds};
    } else {
        fade_.reset();
        // Runs with the incoming scene already on the stack, so pictures that both scenes hold
        // stay loaded.
        releaseOutgoing();
    }
}

// The outgoing scene goes as soon as the screen is black, which makes room for the incoming one.
void Director::advanceFade(double dt) {
    fade_->elapsed += dt;
    if (fade_->from && fade_->elapsed >= fade_->duration / 2) {
        // Cleared along with the release, as draw would otherwise follow a pointer to a destroyed
        // scene.
        fade_->from = nullptr;
        releaseOutgoing();
    }
    if (fade_->elapsed + timeTolerance >= fade_->duration) fade_.reset();
}

void Director::releaseOutgoing() {
    outgoing_.reset();
    pictures().releaseUnused();
}

void Director::step(double dt) {
    if (!animating_) return;
    dt = std::min(dt, longestFrame);
    changeScene();
    if (stack_.empty()) return;

    busy_.clear();
    // The nodes are collected before any callback runs, since callbacks may change the child lists
    // that forEach walks.
    runningScene()->forEach([this](Node& node) {
        if (node.agenda().openFrame()) busy_.push_back(&node);
    });
    for (Node* node : busy_) node->agenda().advanceActions(dt);
    for (Node* node : busy_) node->agenda().advanceTimers(dt);

    // Comes before the clearing, while the removed nodes still exist.
    dispatcher().forgetRemovedNodes();
    discarded_.clear();
    if (fade_) advanceFade(dt);
}

void Director::draw(Renderer& renderer) {
    if (stack_.empty()) return;
    Painter painter(renderer, windowSize_);
    (fade_ && fade_->from ? fade_->from : runningScene())->drawTree(painter, {});
    if (fade_) {
        // Rises from 0 to 1 at half time and falls back: a quarter of the way through, it is 1 -
        // |0.5 - 1| = 0.5, an alpha of 127.
        const double darkness = 1 - std::abs(2 * fade_->elapsed / fade_->duration - 1);
        painter.quad(nullptr, {}, windowSize_, black.withAlpha(static_cast<int>(255 * darkness)));
    }
}

}  // namespace engine
