// The coins that stages and videos earn and hints cost.
#pragma once

#include "app/Keys.h"
#include "app/SharedState.h"

namespace game {

inline constexpr int hintPrice = 50;
inline constexpr int coinsForStage = 20;
inline constexpr int coinsForStageVideo = 60;
inline constexpr int coinsForVideo = 100;

inline void addCoins(int amount) {
    shared.HOTotalCoin = savedCount(keys::coins) + amount;
    save(keys::coins, shared.HOTotalCoin);
}

}  // namespace game
