// The strip along the foot of the tile mode's screens, in the colour of the frames. It lies over the
// screen's own things and beneath its popups, so that a popup's dimmer darkens it with the rest of
// the screen, as a task popup's dimmer darkens the strip below a room.
#pragma once

#include "app/Design.h"
#include "engine/scene/DrawNode.h"

namespace game {

class BlackBar : public engine::DrawNode {
public:
    // The screen's own things lie at 0, and its popups from 1000 up.
    static constexpr int z = 999;

    BlackBar()
        : engine::DrawNode({{0, 0}, {0, height}, {designSize.width, height}, {designSize.width, 0}}, frameColour) {
        setZ(z);
    }

private:
    static constexpr float height = 90;
};

}  // namespace game
