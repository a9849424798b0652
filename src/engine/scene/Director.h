// Keeps the stack of scenes, runs the top one, and changes between them.
//
// A change takes effect on the next frame; of several asked for in one frame the last wins. In a
// fade the incoming scene runs from the start while the outgoing one stands still.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Renderer;

// The root of a tree of nodes.
using Scene = std::unique_ptr<Node>;

class Director {
public:
    // The design space, which is stretched over the whole frame.
    Size windowSize() const { return windowSize_; }
    void setWindowSize(Size size) { windowSize_ = size; }

    void replaceScene(Scene scene, float fadeSeconds = 0);
    void pushScene(Scene scene, float fadeSeconds = 0);
    void popScene();
    // During a fade this is the incoming scene. Null before the first frame.
    Node* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    bool isFading() const { return fade_.has_value(); }
    // A change has been asked for that will take the running scene away.
    bool isLeavingScene() const { return change_ && change_->leavesCurrent; }

    // While the animation is stopped no time passes.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    void step(double dt);
    void draw(Renderer& renderer);
    // Carries out the change that was asked for, if any. Each step begins with this.
    void changeScene();
    // Keeps a removed node alive until no callback can be running in it.
    void discard(std::unique_ptr<Node> node) { discarded_.push_back(std::move(node)); }

private:
    struct Change {
        bool leavesCurrent;
        Scene incoming;
        float fadeSeconds;
    };
    struct Fade {
        Node* from;  // Null in the second half.
        double duration;
        double elapsed = 0;
    };

    void advanceFade(double dt);
    void releaseOutgoing();

    Size windowSize_;
    std::vector<Scene> stack_;
    Scene outgoing_;
    std::optional<Change> change_;
    std::optional<Fade> fade_;
    bool animating_ = true;
    std::vector<Node*> busy_;
    std::vector<std::unique_ptr<Node>> discarded_;
};

}  // namespace engine
