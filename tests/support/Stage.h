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
        engine::director().replaceScene(emptyScene());
        step();
    }

    static engine::Scene emptyScene() {
        auto scene = std::make_unique<engine::Node>();
        scene->add<engine::Node>();
        return scene;
    }
    static engine::Node& stage() { return Harness::screen(); }
};

}  // namespace game
