// A black sheet that darkens the screen behind a popup and swallows the taps that land on it.
#pragma once

#include "app/Design.h"
#include "engine/widgets/Button.h"

namespace game {

class Dimmer : public engine::Button {
public:
    explicit Dimmer(int opacity, engine::Vec2 centre = windowCentre) : engine::Button("blackBg.png", centre) {
        setOpacity(opacity);
    }
};

}  // namespace game
