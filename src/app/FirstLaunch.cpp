/*
 * Writes the starting values in blocks, each guarded by a marker key of its own that is saved once
 * the block is done. A block whose marker is set is skipped, so values added to it do not reach an
 * installation that already has the marker. Later blocks overwrite some values of earlier ones, so
 * their order matters.
 */
#include "app/FirstLaunch.h"

#include "app/Design.h"
#include "app/Keys.h"

using namespace engine;

namespace game {
namespace {

constexpr int startingCoins = 100;
constexpr int startingBoosters = 2;

// The marker is written last: if the game is killed half way, the block is simply done again.
void once(std::string_view marker, void (*writeDefaults)()) {
    if (store().getBool(marker)) return;
    writeDefaults();
    save(marker, true);
}

void resetHiddenObjectLevels(int count) {
    for (int level = 1; level <= count; ++level) {
        save(numbered(keys::levelProgress, level), 0);
        save(numbered(keys::levelStage, level), 1);
    }
    save(keys::highestOpenLevel, 1);
}

}  // namespace

void writeFirstLaunchDefaults() {
    // The transaction must be held in a variable until the function ends; it gathers the single
    // saves, which would each be flushed alone.
    const auto step = savingAsOneStep();
    once("FirstTimeLaunch", [] { save("FirstTimeLS", false); });
    once("FirstTimeLaunch2", [] {
        resetHiddenObjectLevels(8);
        save(keys::coins, startingCoins);
        save("ClickOnRateUS", false);
    });
    once("FirstTimeLaunch3", [] {
        for (const std::string& key : series(keys::levelIsOpen, 8)) save(key, false);
    });
    once("FirstTimeLaunch4", [] {
        for (const std::string& key : series("LS_UnLock_Level_%d", 3)) save(key, false);
    });
    once("FirstTimeLaunch5", [] {
        save(keys::coins, startingCoins);
        // Has to follow FirstTimeLaunch3, which closes levels 1 to 8, this one among them.
        save(numbered(keys::levelIsOpen, 1), true);
        resetHiddenObjectLevels(12);
    });
    once("FirstTimeLaunch6", [] {
        save(keys::tileLevel, 1);
        for (const auto key : {keys::hints, keys::shuffles, keys::undos}) save(key, startingBoosters);
    });
}

}  // namespace game
