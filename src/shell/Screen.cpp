#include "shell/Screen.h"

using namespace engine;

namespace game {

Action press(Vec2 restingScale) { return sequence(scaleTo(0.1f, restingScale * 0.9f), scaleTo(0.1f, restingScale)); }

Action soundEffect(std::string_view name) {
    return call([name] { playSound(name); });
}

void Screen::start() {
    init();
    if (input_ == Input::Untouched || (input_ == Input::AsFound && !dispatcher().isPaused())) return;
    if (input_ == Input::Off || input_ == Input::AsFound) return holdInputToTheEnd();
    debounce_ = dispatcher().pause();
    scheduleOnce(&Screen::endFirstSecond, 1.0f);
    if (input_ != Input::BackKeyAfterTwo) return;
    backKeyWait_ = pauseKeys();
    scheduleOnce(&Screen::KeyBackOn, 2.0f);
}

void Screen::pauseInput(float seconds) {
    span_ = dispatcher().pause();
    scheduleOnce(&Screen::endSpan, seconds);
}

// The action owns its pause, so that the pause goes with it however it ends.
Action Screen::holdingInput(Action action) {
    auto pause = std::make_shared<InputPause>(dispatcher().pause());
    std::erase_if(heldByActions_, std::mem_fn(&std::weak_ptr<InputPause>::expired));
    heldByActions_.push_back(pause);
    return sequence(std::move(action), call([this, pause] { endPress(*pause); }));
}

// A screen that is being replaced still takes touches in the frame before it goes.
void Screen::endPress(InputPause& pause) {
    if (director().isLeavingScene()) {
        toTheEnd_ = std::move(pause);
    } else {
        pause.release();
    }
}

void Screen::holdInputToTheEnd() { toTheEnd_ = dispatcher().pause(); }

void Screen::endPauses() {
    for (InputPause* pause : {&debounce_, &span_, &toTheEnd_}) pause->release();
    for (const auto& held : heldByActions_) {
        if (const auto pause = held.lock()) pause->release();
    }
}

// Its pauses end with it, not with the frame in which it is destroyed.
void Screen::onRemoved() { endPauses(); }

void Screen::onKeyReleased(int keyCode) {
    if (keyCode == backKey) onBackKey();
}

void Screen::pressButton(Node& button, std::function<void()> action, std::string_view sound, Vec2 restingScale) {
    if (!sound.empty()) playSound(sound);
    if (restingScale == Vec2{}) restingScale = button.scale();
    button.run(holdingInput(sequence(press(restingScale), call(std::move(action)))));
}

void Screen::preload(const std::vector<std::string>& names) {
    for (const std::string& name : names) preloaded_.push_back(pictures().get(name));
}

}  // namespace game
