// The three boosters: what each is called, where it is saved and when it comes into the game.
#pragma once

#include <array>
#include <string_view>

#include "app/Keys.h"
#include "app/SharedState.h"

namespace game {

struct Booster {
    // What a video or a gift is worth.
    static constexpr int rewardSize = 2;

    int number;  // In the names of its pictures, and in WatchAdsSelected.
    std::string_view offerText;
    int introducedOnLevel;
    std::string_view unlockKey;
    std::string_view countKey;
    int SharedState::*total;

    bool isUnlocked() const { return engine::store().getBool(unlockKey); }
    int count() const { return shared.*total; }
    void reload() const { shared.*total = savedCount(countKey); }
    void add(int amount) const {
        save(countKey, savedCount(countKey) + amount);
        reload();
    }
};

namespace boosters {

inline constexpr Booster hint{1, "Get 2 Hint", 3, keys::hintUnlocked, keys::hints, &SharedState::TotalHint};
inline constexpr Booster undo{2, "Get 2 Undo", 2, keys::undoUnlocked, keys::undos, &SharedState::TotalUndo};
inline constexpr Booster shuffle{
    3, "Get 2 Shuffle", 5, keys::shuffleUnlocked, keys::shuffles, &SharedState::TotalShuffle};

inline constexpr std::array all{&hint, &undo, &shuffle};

inline const Booster& withNumber(int number) { return *all.at(number - 1); }

}  // namespace boosters
}  // namespace game
