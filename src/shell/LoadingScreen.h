// Shows the loading frames for a moment and then fades to the scene that SelectedLevel names.
#pragma once

#include "shell/Screen.h"

namespace game {

class LoadingScreen : public Screen {
public:
    LoadingScreen() : Screen(Input::AsFound) {}

protected:
    explicit LoadingScreen(Input input) : Screen(input) {}

    // With nowhere to go, the screen stays.
    virtual std::optional<Route> nextRoute() const;

private:
    void init() override;
    void ChangeLvl();
};

}  // namespace game
