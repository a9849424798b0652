#include "shell/LoadingScreen.h"

#include "app/HostBridge.h"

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
    switch (shared.SelectedLevel) {
        case 1: return Route::View1_BedRoom;
        case 2: return Route::View3_Kitchen;
        case 3: return Route::View2_BathRoom;
        case 4: return Route::View4_Garden;
        case 5: return Route::View_5_Beach;
        case 6: return Route::View_6_Tent;
        case 7: return Route::View_7_Swimming;
        case 8: return Route::View_8_Bus;
        case destination::roomChooser: return Route::LevelScreen;
        case destination::hiddenObjectLevels: return Route::HO_LevelScreen;
        case destination::tilePlayArea: return Route::Tile_PlayArea;
        default: return std::nullopt;
    }
}

}  // namespace game
