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
    if (input_ == Input::Off) return holdInputToTheEnd();
    debounce_ = dispatcher().pause();
    scheduleOnce(&Screen::Touch_Enable, 1.0f);
    scheduleOnce(&Screen::KeyBackOn, 2.0f);
}

// The end of the first second.
void Screen::Touch_Enable() {
    debounce_.release();
    pauseBackKey(false);
}

void Screen::pauseBackKey(bool paused) {
    if (input_ != Input::BackKeyAfterTwo) setKeypadEnabled(!paused);
}

void Screen::pauseInput(float seconds) {
    span_ = dispatcher().pause();
    pauseBackKey(true);
    scheduleOnce(&Screen::endSpan, seconds);
}

void Screen::endSpan() {
    span_.release();
    pauseBackKey(false);
}

// The action owns its pause, so that the pause goes with it however it ends.
Action Screen::holdingInput(Action action) {
    auto pause = std::make_shared<InputPause>(dispatcher().pause());
    std::erase_if(heldByActions_, std::mem_fn(&std::weak_ptr<InputPause>::expired));
    heldByActions_.push_back(pause);
    return sequence(std::move(action), call([pause] { pause->release(); }));
}

void Screen::holdInputToTheEnd() {
    toTheEnd_ = dispatcher().pause();
    pauseBackKey(true);
}

void Screen::holdInputUntilNextPopup() { untilNextPopup_ = dispatcher().pause(); }

// Its pauses end with it, not with the frame in which it is destroyed.
void Screen::onRemoved() {
    for (InputPause* pause : {&debounce_, &span_, &toTheEnd_, &untilNextPopup_}) pause->release();
    for (const auto& held : heldByActions_) {
        if (const auto pause = held.lock()) pause->release();
    }
}

void Screen::onKeyReleased(int keyCode) {
    if (keyCode == backKey) onBackKey();
}

void Screen::pressButton(Node& button, std::function<void()> action, std::string_view sound) {
    if (!sound.empty()) playSound(sound);
    pauseBackKey(true);
    button.run(holdingInput(sequence(press(button.scale()), call(std::move(action)))));
}

void Screen::preload(const std::vector<std::string>& names) {
    for (const std::string& name : names) preloaded_.push_back(pictures().get(name));
}

}  // namespace game
