#include "DesktopHost.h"

#include <condition_variable>

#include "ExitDialog.h"
#include "app/HostBridge.h"

using namespace engine;

namespace game {
namespace {

// Stands in for a video: reports it watched after two seconds, unless it is called off.
void pretendToShowVideo(const std::stop_token& calledOff) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, calledOff, std::chrono::seconds(2), [] { return false; });
    if (!calledOff.stop_requested()) AfterWatchAdsReward2();
}

}  // namespace

void DesktopHost::callVoid(const std::string& method) {
    if (method == hostMethods::showReward) video_ = std::jthread(pretendToShowVideo);
    if (method == hostMethods::exitPrompt) toggleExitDialog();
}

// The menu beneath still hears the back key, so a second Escape comes here too, and means "stay".
void DesktopHost::toggleExitDialog() {
    Node& scene = *director().runningScene();
    if (auto* open = dynamic_cast<ExitDialog*>(scene.children().back().get())) return open->removeFromParent();
    Screen::open<ExitDialog>(scene, 1, [this] { quit(); });
}

std::optional<bool> DesktopHost::callBoolean(const std::string& method) {
    return method == hostMethods::hasInterstitial ? std::optional(false) : std::nullopt;
}

}  // namespace game
