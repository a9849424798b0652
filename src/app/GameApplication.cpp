/*
 * Launches the game on a platform and a host: it connects the two, loads saved progress into the
 * shared state and opens the splash screen.
 */
#include "app/GameApplication.h"

#include "app/Design.h"
#include "app/FirstLaunch.h"
#include "app/HostBridge.h"
#include "app/Keys.h"
#include "app/Sounds.h"

using namespace engine;

namespace game {

GameApplication::GameApplication(const Platform& platform, Host& host, RouteTable routes) : engine_(platform) {
    connectHost(&host);
    useRoutes(routes);
    // Comes before the reads below, so that a first launch finds its starting coins.
    writeFirstLaunchDefaults();

    shared = {};
    shared.HOTotalCoin = savedCount(keys::coins);
    shared.SelectedPlayArea = std::max(1, store().getInt(keys::tileLevel));
    // The default frame of 1280 x 768 gives 0.8, since 768 is under 2560; a frame at least twice
    // as high as wide gives 0.65.
    shared.Scale_XY = frameSize().height < 2 * frameSize().width ? 0.8f : 0.65f;
    director().setWindowSize(designSize);

    for (const auto effect : sounds::effects) audio().preloadEffect(effect);
    audio().setMusicVolume(sounds::musicVolume);
    audio().playMusic(sounds::music);

    cutTo(Route::Splace_Screen);
    // Carries out the cut at once instead of on the next frame.
    director().changeScene();
}

GameApplication::~GameApplication() { connectHost(nullptr); }

}  // namespace game
