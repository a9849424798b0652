// The popup over a full panel: close it to start the level again, or watch a video to play on.
#pragma once

#include "shell/RewardedVideoWait.h"
#include "tile/TilePopup.h"

namespace game {

class Tile_Level_Failed : public TilePopup {
public:
    explicit Tile_Level_Failed(std::function<void()> onContinue) : onContinue_(std::move(onContinue)) {}

private:
    void init() override;
    void CloseAction();
    void playOn();

    std::function<void()> onContinue_;
    RewardedVideoWait* video_ = nullptr;
};

}  // namespace game
