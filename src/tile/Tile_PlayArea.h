// One level of the tile mode, the one in SelectedPlayArea. It puts the board, the panel and the
// boosters together, passes touches on to them, and opens the popups.
#pragma once

#include <optional>

#include "shell/Screen.h"
#include "tile/BoosterButton.h"
#include "tile/Matching.h"
#include "tile/Tutorial.h"

namespace game {

class Tile_PlayArea : public Screen {
private:
    void init() override;
    void introduceBooster();
    void addBoosterButtons();
    void dealBoard(const Level& level);

    // Tiles are taken when the finger comes down, buttons when it lifts.
    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;
    void take(Tile& tile);

    void useHint();
    void CallUndoMethod();
    void useShuffle();
    void ScheduleBooster();

    void WatchAdsPopup();
    void offer(const Booster& booster);
    void AfterAdEffect(const Booster& booster);

    void win();
    void CallLevelComplete();
    void CallLevelFailed();
    void AfterWatchVideo();
    void CallHintAfterAdsMethod();

    engine::Node* content_ = nullptr;
    engine::Sprite* backButton_ = nullptr;
    BoosterButton* hintButton_ = nullptr;
    BoosterButton* undoButton_ = nullptr;
    BoosterButton* shuffleButton_ = nullptr;
    Board* board_ = nullptr;
    Matching* matching_ = nullptr;
    std::optional<Tutorial> tutorial_;
};

}  // namespace game
