// The game as a host sees it. A host opens a window with `windowSettings`, builds the application
// on its back ends, and from then on steps it, draws it and hands it input.
#pragma once

#include "app/Design.h"
#include "app/Host.h"
#include "app/Routes.h"
#include "engine/Engine.h"
#include "engine/platform/WindowSettings.h"

namespace game {

class GameApplication {
public:
    static constexpr engine::WindowSettings windowSettings{
        .title = "Marblewick",
        .redBits = 8,
        .greenBits = 8,
        .blueBits = 8,
        .alphaBits = 8,
        .depthBits = 24,
        .stencilBits = 8,
        .multisamples = 0,
        .frameInterval = 1.0 / 60,
        .background = frameColour,
    };
    // The frame that the pictures are drawn for.
    static constexpr engine::Size defaultFrame{1280, 768};

    // Starts the game: on return the music is playing and the splash is the running scene.
    GameApplication(const engine::Platform& platform, Host& host, RouteTable routes);
    ~GameApplication();

    void step(double seconds) { engine_.director.step(seconds); }
    void draw(engine::Renderer& renderer) { engine_.director.draw(renderer); }
    void touch(engine::TouchPhase phase, std::span<const engine::Touch> touches) {
        engine_.dispatcher.dispatch(phase, touches);
    }
    void releaseBackKey() const { engine_.dispatcher.releaseKey(engine::backKey); }

    // Time stands still in the background, though the music plays on.
    void didEnterBackground() { engine_.director.stopAnimation(); }
    void willEnterForeground() { engine_.director.startAnimation(); }

private:
    engine::Engine engine_;
};

}  // namespace game
