// The desktop's answers to the game's host calls. It has no advertisements and no store.
#pragma once

#include <thread>

#include "app/Host.h"
#include "engine/sdl/Window.h"

namespace game {

class DesktopHost : public Host {
public:
    explicit DesktopHost(engine::sdl::Window& window) : window_(window) {}

    bool wantsToQuit() const { return wantsToQuit_; }
    void quit() { wantsToQuit_ = true; }

    std::string className() const override { return "DesktopHost"; }
    void callVoid(const std::string& method) override;
    std::optional<bool> callBoolean(const std::string& method) override;
    void openUrl(const std::string& url) override { engine::sdl::openUrl(url); }

private:
    engine::sdl::Window& window_;
    bool wantsToQuit_ = false;
    std::jthread video_;
};

}  // namespace game
