/*
 * Builds the result popup, pays for the stage and opens earned levels in init, then waits for taps
 * on two buttons that go live on timers. The buttons are plain sprites, so onTouchesEnded tests
 * them itself, together with the flags that addLater raises. A rewarded video ends in
 * grantVideoCoins, which withdraws the offer. The scene expects the saved stage to be advanced
 * already and shared.PreProgress to hold the progress from before the stage.
 */
#include "hidden_object/HO_LevelComplete.h"

#include "app/HostBridge.h"
#include "hidden_object/Coins.h"
#include "hidden_object/Look.h"
#include "hidden_object/StageRules.h"

using namespace engine;

namespace game {
namespace {

// Runs upwards, so the last write leaves the highest earned level in highestOpenLevel: with levels
// 1 and 2 full, 2 and 3 are opened and 3 is kept. If none is full, nothing is written.
void openEarnedLevels() {
    for (int level = 1; level <= savedLevels; ++level) {
        if (store().getInt(numbered(keys::levelProgress, level)) < fullProgress) continue;
        save(numbered(keys::levelIsOpen, level + 1), true);
        save(keys::highestOpenLevel, level + 1);
    }
}

}  // namespace

void HO_LevelComplete::init() {
    // The store already names the next stage: after stage 3 it holds 4, hence the subtraction.
    const int finishedStage = store().getInt(numbered(keys::levelStage, shared.HOSelectedLevel)) - 1;
    const int progress = store().getInt(numbered(keys::levelProgress, shared.HOSelectedLevel));

    add<Sprite>("HO_LS_BG.png", windowCentre);
    popup_ = add<Layer>();
    popup_->setScale(interfaceScale());
    popup_->add<Sprite>("HO_LCS_Popup.png", Vec2{522, 410});
    addNumber(objectsToFind(finishedStage), {684, 500});
    coinsWon_ = addNumber(coinsForStage, {688, 400});
    addLater("HO_LCS_Coin.png", {632, 398}, 0.6f);
    videoButton_ = addLater("HO_LCS_VideoBtn.png", {635, 274}, 1.0f, &offersVideo_);
    continueButton_ = addLater("HO_LCS_Continue.png", {400, 264}, 1.2f, &canContinue_);
    popup_->add<ProgressBar>("LS_StarProgressBG.png", "LS_StarProgress.png", Vec2{520, 618})
        ->slide(shared.PreProgress, std::min(progress, fullProgress));
    video_ = add<RewardedVideoWait>(dimmerOpacity, [this] { grantVideoCoins(); });

    const auto step = savingAsOneStep();
    addCoins(coinsForStage);
    openEarnedLevels();
    ObjClass::ReviewGame();
}

Label* HO_LevelComplete::addNumber(int number, Vec2 position) {
    auto* label = popup_->add<Label>(std::to_string(number), gameFont(50), position);
    label->setColour(black);
    return label;
}

Sprite* HO_LevelComplete::addLater(std::string_view picture, Vec2 position, float wait, bool* isUp) {
    auto* sprite = popup_->add<Sprite>(picture, position);
    sprite->hide();
    // The flag goes up with the picture and before the wiggle, so the button answers as soon as it
    // is seen. The action keeps the pointer, which must therefore outlive it; the callers pass
    // members of this scene.
    sprite->run(sequence(delay(wait), showSelf(), call([isUp] {
                             if (isUp) *isUp = true;
                         }),
                         rotateTo(0.1f, 10), rotateTo(0, 0)));
    return sprite;
}

void HO_LevelComplete::onTouchesEnded(const Touch& touch) {
    const auto isTapped = [point = popup_->toLocal(touch.location)](const Sprite& button, bool isUp) {
        return isUp && button.contains(point);
    };
    if (isTapped(*continueButton_, canContinue_)) return pressButton(*continueButton_, ChangeLevel, sounds::none);
    const auto watch = [this] { askForVideo(); };
    if (isTapped(*videoButton_, offersVideo_)) pressButton(*videoButton_, watch, sounds::none);
}

void HO_LevelComplete::askForVideo() {
    // A late reward may have used the offer up while its button was being pressed again.
    if (offersVideo_) video_->Replace_Video();
}

void HO_LevelComplete::grantVideoCoins() {
    addCoins(coinsForStageVideo);
    coinsWon_->setText(std::to_string(coinsForStage + coinsForStageVideo));
    // From here askForVideo does nothing, even for a press that is already under way.
    offersVideo_ = false;
    videoButton_->hide();
    videoButton_->park();
    continueButton_->setPosition({522, 264});
}

void HO_LevelComplete::ChangeLevel() {
    // The count is tested before it grows, so 0 goes through the loading screen, 1 straight to the
    // levels, and so on in turn.
    if (shared.HOAdsCNT++ % 2 == 1) return fadeInto(Route::HO_LevelScreen);
    shared.SelectedLevel = destination::hiddenObjectLevels;
    fadeInto(Route::LoadingScreen);
}

}  // namespace game
