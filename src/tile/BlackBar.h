// The strip along the foot of the tile mode's screens, in the colour of the frames. It lies above
// everything, popups too, yet not above their dimmers: each dimmer that is shown darkens the strip
// where it covers it, as it darkens the rest of the screen.
#pragma once

#include "app/Design.h"
#include "engine/scene/Node.h"

namespace game {

class BlackBar : public engine::Node {
public:
    BlackBar() { setZ(100000); }

private:
    void draw(engine::Painter& painter, const engine::Transform& toScreen) override;

    static constexpr engine::Rect strip{0, 0, designSize.width, 90};
};

}  // namespace game
