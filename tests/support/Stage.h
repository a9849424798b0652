// An empty scene in the running game, for trying nodes out by themselves.
#pragma once

#include "engine/actions/Actions.h"
#include "support/Player.h"

namespace game {

class Stage : public Player {
protected:
    // A white square of 60 units, and an opaque black picture that covers the screen.
    static constexpr auto square = "MoveDummy.png";
    static constexpr auto blackout = "blackBg.png";

    Stage() {
        director().replaceScene(emptyScene());
        step();
    }

    static Scene emptyScene() {
        auto scene = std::make_unique<Node>();
        scene->add<Node>();
        return scene;
    }
    static Node& stage() { return Harness::screen(); }
};

}  // namespace game
