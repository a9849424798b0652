/*
 * Play and the two switches sit in a shifted, scaled layer and react when the touch ends; the
 * store icon sits on the screen itself and reacts when the touch begins. A switch flips its flag
 * in `shared`, sets the matching volume and has both pictures redrawn from the flags.
 */
#include "shell/MainScreen.h"

#include "app/HostBridge.h"

using namespace engine;

namespace game {
namespace {

constexpr std::string_view storeIcon = "CM_KT_Icon_%d.png";
constexpr float mutedEffectsVolume = 0.00001f;

}  // namespace

void MainScreen::init() {
    add<Sprite>("MS_BG.png", windowCentre);

    content_ = add<Layer>();
    content_->setZ(contentZ);
    content_->setPosition({0, -50});
    content_->setScale(contentScale());

    play_ = content_->add<Sprite>("MS_Play.png", Vec2{514, 336});
    play_->run(repeatForever(sequence(press(plainScale), delay(2.0f))));
    auto* title = content_->add<Sprite>("MS_Title.png", Vec2{535, 595});
    title->run(repeatForever(sequence(delay(2.0f), scaleTo(1.0f, 0.9f), scaleTo(1.0f, 1.0f))));
    musicSwitch_ = content_->add<Sprite>("MS_Music_On.png", Vec2{714, 175});
    soundSwitch_ = content_->add<Sprite>("MS_Sound_On.png", Vec2{864, 175});
    // The switches were just created with their On pictures; this puts in the ones that fit the
    // flags.
    showSwitches();

    storeIcon_ = add<Sprite>(numbered(storeIcon, storeIconFrame_), Vec2{120, 220}, interfaceScale());
    storeIcon_->setZ(5);
    schedule(&MainScreen::MoreGame_Effect, 2.0f);
}

bool MainScreen::onTouchesBegan(const Touch& touch) {
    if (storeIcon_->contains(toLocal(touch.location))) {
        playSound(sounds::button);
        ObjClass::MoreGameLink(MARBLEWICK_STORE_URL);
    }
    return true;
}

void MainScreen::onTouchesEnded(const Touch& touch) {
    // Play and the switches are placed in the layer's coordinates, so the layer, not the screen,
    // must convert the point.
    const Vec2 point = content_->toLocal(touch.location);
    if (play_->contains(point)) {
        // The endless pulse may have been caught mid-shrink. The full size is put back because
        // `pressButton`, when given no resting scale, takes the button's present one.
        play_->stopActions();
        play_->setScale(plainScale);
        pressButton(
            *play_, [] { fadeInto(Route::Main_LevelScreen); }, sounds::tap);
    } else if (musicSwitch_->contains(point)) {
        toggleMusic();
    } else if (soundSwitch_->contains(point)) {
        toggleSound();
    }
}

void MainScreen::onBackKey() { ObjClass::exitGame(); }

void MainScreen::toggleMusic() {
    playSound(sounds::tap);
    musicSwitch_->run(press(plainScale));
    shared.isMusic = !shared.isMusic;
    audio().setMusicVolume(shared.isMusic ? sounds::musicVolume : 0);
    showSwitches();
    playSound(sounds::button);
}

void MainScreen::toggleSound() {
    playSound(sounds::tap);
    soundSwitch_->run(press(plainScale));
    shared.isVocal = !shared.isVocal;
    audio().setEffectsVolume(shared.isVocal ? 1 : mutedEffectsVolume);
    showSwitches();
}

void MainScreen::showSwitches() {
    musicSwitch_->setPicture(shared.isMusic ? "MS_Music_On.png" : "MS_Music_Off.png");
    soundSwitch_->setPicture(shared.isVocal ? "MS_Sound_On.png" : "MS_Sound_Off.png");
}

void MainScreen::MoreGame_Effect() {
    // The icon narrows to zero width, changes its picture while nothing of it shows, and widens
    // again, like a card turning over.
    storeIcon_->run(
        sequence(scaleTo(0.1f, {0, 1}), call([this] { MoreGame_TextureChanage(); }), scaleTo(0.1f, interfaceScale())));
}

void MainScreen::MoreGame_TextureChanage() {
    storeIconFrame_ = storeIconFrame_ == 1 ? 2 : 1;
    storeIcon_->setPicture(numbered(storeIcon, storeIconFrame_));
}

}  // namespace game
