// The desktop's answers to the game's host calls. It has no advertisements and no store.
#pragma once

#include <thread>

#include "app/Host.h"
#include "engine/sdl/Sdl.h"

namespace game {

class DesktopHost : public Host {
public:
    bool wantsToQuit() const { return wantsToQuit_; }
    void quit() { wantsToQuit_ = true; }

    std::string className() const override { return "DesktopHost"; }
    void callVoid(const std::string& method) override;
    std::optional<bool> callBoolean(const std::string& method) override;
    void openUrl(const std::string& url) override { engine::sdl::openUrl(url); }

private:
    void toggleExitDialog();

    bool wantsToQuit_ = false;
    std::jthread video_;
};

}  // namespace game
