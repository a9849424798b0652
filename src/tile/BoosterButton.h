// A booster's button beside the panel, with its count. A locked one takes no taps.
#pragma once

#include "app/Design.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tile/Booster.h"

namespace game {

class BoosterButton : public engine::Sprite {
public:
    enum class Supply { Counted, Unlimited };

    BoosterButton(const Booster& booster, std::string_view picture, engine::Vec2 position,
                  Supply supply = Supply::Counted);

    // If the tap is for this button, plays the press and returns true.
    bool takesTap(engine::Vec2 pointInParent);
    void spendOne();
    // Reads the saved count again, which a popup may have raised.
    void refresh();
    // Pops up in a burst of stars.
    void celebrate();

private:
    void burstStars();

    const Booster& booster_;
    bool locked_;
    engine::Label* countLabel_ = nullptr;
};

}  // namespace game
