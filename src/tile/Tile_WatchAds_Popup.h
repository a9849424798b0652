// Offers two of the booster in WatchAdsSelected for a video, and hands them over once it is watched.
#pragma once

#include "shell/RewardedVideoWait.h"
#include "tile/Booster.h"
#include "tile/TilePopup.h"

namespace game {

class Tile_WatchAds_Popup : public TilePopup {
public:
    explicit Tile_WatchAds_Popup(std::function<void()> onClaimed) : onClaimed_(std::move(onClaimed)) {}

private:
    void init() override;
    void CloseAction();
    void OpenAfterReward();
    void ClaimAction();

    const Booster& booster_ = boosters::withNumber(shared.WatchAdsSelected);
    std::function<void()> onClaimed_;
    RewardedVideoWait* video_ = nullptr;
    engine::Sprite* closeButton_ = nullptr;
    engine::Sprite* claimButton_ = nullptr;
    bool claimed_ = false;
};

}  // namespace game
