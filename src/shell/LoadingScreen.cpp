/*
 * `init` picks the frames and the waiting time by whether the host reports an interstitial, and a
 * one-shot timer then asks `nextRoute` where to go. A subclass can override `nextRoute` to change
 * the destination and keep the rest.
 */
#include "shell/LoadingScreen.h"

#include "app/HostBridge.h"
#include "app/Rooms.h"

using namespace engine;

namespace game {

void LoadingScreen::init() {
    const bool beforeInterstitial = HostJNI::callStaticBooleanMethod(hostMethods::hasInterstitial);
    const auto frames = series(beforeInterstitial ? "Loading_Ad_%d.png" : "Loading_%d.png", 4);
    add<Sprite>("blackBg.png", windowCentre);
    add<Sprite>(frames.front(), windowCentre, interfaceScale())->run(repeatForever(animate(frames, 0.3f)));
    scheduleOnce(&LoadingScreen::ChangeLvl, beforeInterstitial ? 1.1f : 2.0f);
}

void LoadingScreen::ChangeLvl() {
    if (const auto route = nextRoute()) fadeInto(*route);
}

std::optional<Route> LoadingScreen::nextRoute() const {
    // Rooms are looked up first, so a number that belongs to a room never reaches the destinations
    // below.
    if (const RoomEntry* room = roomNumbered(shared.SelectedLevel)) return room->route;
    switch (shared.SelectedLevel) {
        case destination::roomChooser: return Route::LevelScreen;
        case destination::hiddenObjectLevels: return Route::HO_LevelScreen;
        case destination::tilePlayArea: return Route::Tile_PlayArea;
        default: return std::nullopt;
    }
}

}  // namespace game
