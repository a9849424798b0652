// The first scene: a picture for two seconds, then the main menu.
#pragma once

#include "shell/Screen.h"

namespace game {

class Splace_Screen : public Screen {
public:
    Splace_Screen() : Screen(Input::Off) {}

private:
    void init() override {
        add<engine::Sprite>("SpaceScreenLandscape.png", windowCentre, interfaceScale());
        scheduleOnce(&Splace_Screen::Goto_MainScreen, 2.0f);
    }

    void Goto_MainScreen() { cutTo(Route::MainScreen); }
};

}  // namespace game
