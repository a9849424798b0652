// Asks whether to quit. It is drawn by the game itself, since a desktop's own message boxes need
// fonts or programs that may not be there.
#pragma once

#include "shell/Dimmer.h"
#include "shell/Screen.h"

namespace game {

class ExitDialog : public Screen {
public:
    explicit ExitDialog(std::function<void()> quit) : Screen(Input::Untouched), quit_(std::move(quit)) {}

private:
    void init() override {
        add<Dimmer>(180);
        auto* content = add<engine::Layer>();
        content->setScale(interfaceScale());
        content->add<engine::Sprite>("Exit_Popup.png", engine::Vec2{512, 400});
        content->add<engine::Button>("Exit_Quit.png", engine::Vec2{362, 280}, quit_);
        content->add<engine::Button>("Exit_Stay.png", engine::Vec2{662, 280}, [this] { removeFromParent(); });
    }

    std::function<void()> quit_;
};

}  // namespace game
