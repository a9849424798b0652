/*
 * Each button is stored with its action, and a touch that ends on one plays the press animation,
 * with input held, before the action runs.
 */
#include "shell/Main_LevelScreen.h"

using namespace engine;

namespace game {

void Main_LevelScreen::init() {
    stopSounds();
    add<Sprite>("MLS_BG.png", windowCentre);
    const auto button = [this](std::string_view picture, Vec2 position) {
        return add<Sprite>(picture, position, interfaceScale());
    };
    Sprite* back = button("LS_Back.png", {50, 712});
    choices_ = {
        {button("MLS_Icon_1.png", {165, 380}), [] { fadeInto(Route::LevelScreen); }},
        {button("MLS_Icon_2.png", {512, 380}), [] { fadeInto(Route::HO_LevelScreen); }},
        {button("MLS_Icon_3.png", {859, 380}), [] { fadeInto(Route::Tile_LevelScreen); }},
        {back, [] { cutTo(Route::MainScreen); }},
    };
}

void Main_LevelScreen::onTouchesEnded(const Touch& touch) {
    for (const auto& [button, action] : choices_) {
        // Returning at the first hit means one touch starts at most one action.
        if (button->contains(toLocal(touch.location))) return pressButton(*button, action);
    }
}

void Main_LevelScreen::onBackKey() {
    cutTo(Route::MainScreen);
    // The key leaves at once, with no press animation to hold the input, so it is silenced here
    // against a second cut.
    silenceBackKey();
}

}  // namespace game
