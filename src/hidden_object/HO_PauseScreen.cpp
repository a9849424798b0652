/*
 * Springs a popup up from nothing over a dimmer and answers its two buttons: quitting fades to the
 * level screen, while resuming merely removes the popup from the scene beneath it.
 */
#include "hidden_object/HO_PauseScreen.h"

#include "hidden_object/Look.h"
#include "shell/Dimmer.h"

using namespace engine;

namespace game {

void HO_PauseScreen::init() {
    add<Dimmer>(dimmerOpacity);
    auto* content = add<Layer>();
    content->setZ(contentZ);
    content->setScale(0);
    content->run(easeBackOut(scaleTo(0.3f, interfaceScale())));
    content->add<Sprite>("Pause_Popup.png", windowCentre);
    quit_ = content->add<Button>("Pause_Quit.png", Vec2{623, 337}, [this] { ReplayYes(); });
    resume_ = content->add<Button>("Pause_Resume.png", Vec2{400, 337}, [this] { ReplayNo(); });
}

// The press is given no sound, because YesAction plays the click itself.
void HO_PauseScreen::ReplayYes() { pressButton(*quit_, YesAction, sounds::none); }

void HO_PauseScreen::YesAction() {
    playSound(sounds::button);
    fadeInto(Route::HO_LevelScreen);
}

void HO_PauseScreen::ReplayNo() {
    pressButton(*resume_, [this] { NoAction(); });
}

void HO_PauseScreen::NoAction() { removeFromParent(); }

}  // namespace game
