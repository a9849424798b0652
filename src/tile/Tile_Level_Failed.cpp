/*
 * Builds the offer shown after a loss and ends it in one of two ways. Closing cuts to a fresh play
 * area; a granted video calls back into the play area that is still underneath.
 */
#include "tile/Tile_Level_Failed.h"

#include "engine/widgets/Menu.h"

using namespace engine;

namespace game {
namespace {

void growAfter(float seconds, Node* node) {
    node->setScale(0);
    node->run(sequence(delay(seconds), scaleTo(0.5f, 1)));
}

}  // namespace

void Tile_Level_Failed::init() {
    growAfter(0.5f, content().add<Sprite>("Tile_LevelFailed_Popup.png", Vec2{0, 50}));
    auto* menu = content().add<Menu>();
    growAfter(0.9f, menu->addItem("LCS_Close.png", {250, 210}, [this] { CloseAction(); }));
    // The lambda reads video_ when tapped, so it may be made before the next statement sets it.
    growAfter(0.7f, menu->addItem("Tile_WatchAdsBtn.png", {0, -90}, [this] { video_->Replace_Video(); }));
    video_ = content().add<RewardedVideoWait>(
        dimmerOpacity, [this] { playOn(); }, Vec2{}, RewardedVideoWait::Grants::FreshReport);
    run(sequence(delay(0.5f), soundEffect(sounds::levelLost)));
}

void Tile_Level_Failed::CloseAction() {
    // Once the player has closed the offer, a late reward no longer continues the level.
    video_->stopWaiting();
    pressButton(content(), [] { cutTo(Route::Tile_PlayArea); }, sounds::button, plainScale);
}

void Tile_Level_Failed::playOn() {
    // The callback is a member of this popup, so it runs before the popup is removed.
    onContinue_();
    removeFromParent();
}

}  // namespace game
