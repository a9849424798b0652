// The loading frames between the level screen and the play area of HOSelectedLevel.
#pragma once

#include "shell/LoadingScreen.h"

namespace game {

class HO_LoadingScreen : public LoadingScreen {
public:
    HO_LoadingScreen() : LoadingScreen(Input::BackKeyAfterTwo) {}

private:
    std::optional<Route> nextRoute() const override {
        switch (shared.HOSelectedLevel) {
            case 1: return Route::HO_PlayArea_1;
            case 2: return Route::HO_PlayArea_2;
            case 3: return Route::HO_PlayArea_3;
            case 4: return Route::HO_PlayArea_4;
            case 5: return Route::HO_PlayArea_5;
            default: return std::nullopt;
        }
    }
};

}  // namespace game
