// The strip along the foot of the tile mode's screens, in the colour of the frames. It lies above
// everything, popups too.
#pragma once

#include "app/Design.h"
#include "engine/scene/DrawNode.h"

namespace game {

class BlackBar : public engine::DrawNode {
public:
    BlackBar()
        : engine::DrawNode({{0, 0}, {0, height}, {designSize.width, height}, {designSize.width, 0}}, frameColour) {
        setZ(100000);
    }

private:
    static constexpr float height = 90;
};

}  // namespace game
