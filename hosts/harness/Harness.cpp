/*
 * Runs the game without a player: the harness builds a GameApplication on a Recorder, which serves
 * as both its sound device and its host, and moves it on by fixed frame intervals. The saved
 * progress, the fonts, the window and the recorder outlive a restart, so the frame count and the
 * events carry on across it. Opening a screen and finding the current one go through the global
 * director, not through a member.
 */
#include "harness/Harness.h"

#include <cxxabi.h>

#include "engine/sdl/Window.h"
#include "routes.h"

namespace game {

using namespace engine;

void Recorder::playEffect(std::string_view name, Playback playback) {
    note(playback == Playback::Looped ? Event::Kind::LoopedSound : Event::Kind::Sound, name);
}

// The same answer is given whatever the method. A test can empty hasInterstitial to act as a host
// that lacks the method.
std::optional<bool> Recorder::callBoolean(const std::string& method) {
    note(Event::Kind::HostCall, method);
    return hasInterstitial;
}

Harness::Harness(HarnessOptions options)
    : options_(std::move(options)),
      resources_(options_.resources),
      store_(options_.dataDir),
      fonts_(std::make_unique<sdl::Fonts>(resources_)) {
    restart();
}

Harness::~Harness() = default;

void Harness::restart() {
    // The old game must be gone before the new one is built: its destructor disconnects the host,
    // which would otherwise cut off the new game.
    application_.reset();
    Renderer* renderer = options_.drawsEveryFrame ? &window() : nullptr;
    const Platform platform{resources_, store_, recorder_, *fonts_, renderer, options_.frame, options_.seed};
    application_ = std::make_unique<GameApplication>(platform, recorder_, allRoutes());
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The count rises before the step, so what the first step does is noted under frame 1, and
        // what the launch does under frame 0.
        ++recorder_.frame;
        application_->step(GameApplication::windowSettings.frameInterval);
    }
}

void Harness::touch(TouchPhase phase, Vec2 point, int finger) {
    const Touch touch{finger, point};
    application_->touch(phase, {&touch, 1});
}

bool Harness::open(std::string_view className) {
    const RouteTable routes = allRoutes();
    const auto entry =
        std::ranges::find(routes, className, [](const RouteEntry& each) { return classNameOf(each.screen); });
    if (entry == routes.end()) return false;
    cutTo(entry->route);
    return true;
}

Node& Harness::screen() { return *director().runningScene()->children().front(); }

sdl::Window& Harness::window() {
    if (!window_) {
        window_ = std::make_unique<sdl::Window>(GameApplication::windowSettings, options_.frame,
                                                sdl::Window::Display::Offscreen, *fonts_);
        if (options_.maxTexture) window_->limitTextures(*options_.maxTexture);
    }
    return *window_;
}

void Harness::draw() {
    window().beginFrame();
    application_->draw(window());
}

void Harness::shot(const std::string& pngFile) {
    draw();
    window().saveFrame(pngFile);
}

std::string classNameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    // "game::Recorder" gives "Recorder". With no colon, rfind returns npos, and npos + 1 wraps to
    // 0, which keeps the whole name.
    const std::string_view full = name.get();
    return std::string(full.substr(full.rfind(':') + 1));
}

}  // namespace game
