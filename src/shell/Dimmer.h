// The black sheet that darkens the screen behind every popup. How dark it is, and whether it keeps
// taps from the screen beneath, are the popup's: a room keeps still under its task popup by itself.
#pragma once

#include "app/Design.h"
#include "engine/widgets/Button.h"

namespace game {

class Dimmer : public engine::Button {
public:
    enum class Blocks { Taps, Nothing };

    static constexpr int light = 180;   // Task popups and the hidden-object mode.
    static constexpr int medium = 200;  // The tile mode.
    static constexpr int deep = 230;    // A finished room.

    explicit Dimmer(int opacity, Blocks blocks = Blocks::Taps, engine::Vec2 centre = windowCentre)
        : engine::Button("blackBg.png", centre), blocks_(blocks) {
        setOpacity(opacity);
    }

private:
    bool onTouchesBegan(const engine::Touch& touch) override {
        return blocks_ == Blocks::Taps && engine::Button::onTouchesBegan(touch);
    }

    Blocks blocks_;
};

}  // namespace game
