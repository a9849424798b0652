/*
 * Shows the offer first and, once the video is granted, swaps it for a reward node in the same
 * popup. The boosters are added when Claim is tapped, not when the video ends, and the play area
 * is told through onClaimed_.
 */
#include "tile/Tile_WatchAds_Popup.h"

#include <utility>

#include "engine/scene/Label.h"
#include "engine/widgets/Menu.h"
#include "shell/Dimmer.h"

using namespace engine;

namespace game {

void Tile_WatchAds_Popup::init() {
    content().add<Sprite>(numbered("WatchAds_Popup_%d.png", booster_.number), Vec2{0, 50});
    content().add<Label>("x2", gameFont(30), Vec2{39, 55});
    auto* menu = content().add<Menu>();
    closeButton_ = menu->addItem("LCS_Close.png", {256, 199}, [this] { CloseAction(); });
    menu->addItem("Tile_WatchAdsBtn.png", {0, -83}, [this] { video_->Replace_Video(); });
    content().add<Label>(std::string(booster_.offerText), gameFont(28), Vec2{0, -17})->setColour({166, 77, 38});

    video_ = add<RewardedVideoWait>(dimmerOpacity, [this] { OpenAfterReward(); });
    // Keeps the video's wait above both the content at z 1 and the reward at z 5.
    video_->setZ(10);
    popIn(sounds::popupOpen);
}

void Tile_WatchAds_Popup::CloseAction() {
    // Stops a late reward from opening the claim view while the popup is shrinking away.
    video_->stopWaiting();
    closeButton_->run(sequence(scaleTo(0.1f, {0.9f, 1}), scaleTo(0.1f, {1, 0.9f}), scaleTo(0.1f, 1)));
    popOut(sounds::popupOpen);
}

void Tile_WatchAds_Popup::OpenAfterReward() {
    // A swell still running from popIn would scale the content up again after it is set to 0.
    content().stopActions();
    content().setScale(0);
    dimmer().setScale(0);

    Node* reward = addCentredNode(5);
    reward->add<Dimmer>(Dimmer::light, Dimmer::Blocks::Taps, Vec2{})->setScale(2);
    reward->add<Sprite>("AfterAds_Ray.png", Vec2{0, 75})->run(repeatForever(rotateBy(7.0f, 720)));
    reward->add<Sprite>(numbered("After_Ads_Item_%d.png", booster_.number), Vec2{0, 75});
    reward->add<Label>("x2", gameFont(50), Vec2{0, -27});
    claimButton_ = reward->add<Menu>()->addItem("Tile_LCS_Claim.png", {0, -197}, [this] { ClaimAction(); });
}

// Input stays on during the press, so the button can be tapped again before it is gone.
void Tile_WatchAds_Popup::ClaimAction() {
    // The flag is set by the first tap, so a second tap during the press returns before adding the
    // boosters twice.
    if (std::exchange(claimed_, true)) return;
    playSound(sounds::button);
    booster_.add(Booster::rewardSize);
    onClaimed_();
    claimButton_->run(sequence(press(plainScale), call([this] { removeFromParent(); })));
}

}  // namespace game
