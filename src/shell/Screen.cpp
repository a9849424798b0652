#include "shell/Screen.h"

using namespace engine;

namespace game {

Action press(Vec2 restingScale) { return sequence(scaleTo(0.1f, restingScale * 0.9f), scaleTo(0.1f, restingScale)); }

Action soundEffect(std::string_view name) {
    return call([name] { playSound(name); });
}

void Screen::start() {
    init();
    if (input_ == Input::Untouched) return;
    dispatcher().setEnabled(false);
    if (input_ == Input::Off) return;
    scheduleOnce(&Screen::Touch_Enable, 1.0f);
    scheduleOnce(&Screen::KeyBackOn, 2.0f);
}

void Screen::Touch_Enable() {
    dispatcher().setEnabled(true);
    if (input_ != Input::BackKeyAfterTwo) setKeypadEnabled(true);
}

void Screen::Touch_Disable() {
    dispatcher().setEnabled(false);
    if (input_ != Input::BackKeyAfterTwo) setKeypadEnabled(false);
}

void Screen::pauseInput(float seconds) {
    Touch_Disable();
    scheduleOnce(&Screen::Touch_Enable, seconds);
}

void Screen::onKeyReleased(int keyCode) {
    if (keyCode == backKey) onBackKey();
}

void Screen::pressButton(Node& button, std::function<void()> action, std::string_view sound) {
    if (!sound.empty()) playSound(sound);
    Touch_Disable();
    button.run(sequence(press(button.scale()), call(std::move(action))));
}

void Screen::preload(const std::vector<std::string>& names) {
    for (const std::string& name : names) preloaded_.push_back(pictures().get(name));
}

}  // namespace game
