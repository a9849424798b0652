// The names under which progress is saved. A key that was never written reads as false or 0.
// Those with %d take a level number, through `numbered`.
#pragma once

#include <string_view>

#include "engine/Engine.h"
#include "engine/storage/Store.h"

namespace game {

namespace keys {

// Hidden objects.
inline constexpr std::string_view coins = "HOTotalCoin";
inline constexpr std::string_view levelProgress = "LevelStar_%d";
inline constexpr std::string_view levelStage = "HOLVLStore_%d";
inline constexpr std::string_view levelIsOpen = "HO_Open_Level_%d";
inline constexpr std::string_view highestOpenLevel = "LevelOpen";
inline constexpr std::string_view levelScreenVisited = "NewInstalled";
inline constexpr std::string_view firstHintShown = "FirstTimeHint";

// Tiles.
inline constexpr std::string_view tileLevel = "Level_Open";
inline constexpr std::string_view hints = "TotalHint";
inline constexpr std::string_view shuffles = "TotalShuffle";
inline constexpr std::string_view undos = "TotalUndo";
inline constexpr std::string_view hintUnlocked = "HintUnLock";
inline constexpr std::string_view shuffleUnlocked = "ShuffleUnLock";
inline constexpr std::string_view undoUnlocked = "UndoUnLock";
inline constexpr std::string_view tileTutorialDone = "Tile_PlayAreaFirstIndication";
inline constexpr std::string_view tilePlayAreaVisited = "PAFirstTimeOpen";

}  // namespace keys

// Every write is flushed at once. A boolean is saved as 0 or 1.
inline void save(std::string_view key, int value) {
    engine::store().setInt(key, value);
    engine::store().flush();
}

// What is saved while the result lives, by this step of the game and by any it calls, is written in
// one commit when the outermost step ends.
[[nodiscard]] inline engine::Store::Transaction savingAsOneStep() {
    return engine::Store::Transaction(engine::store());
}

// A saved amount of something, which is never negative whatever the file says.
inline int savedCount(std::string_view key) { return std::max(0, engine::store().getInt(key)); }

}  // namespace game
