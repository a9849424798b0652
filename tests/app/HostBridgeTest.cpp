/*
 * Checks both directions of the bridge to the host: a question that the host has no method for,
 * and reports that arrive on a thread of their own while the game polls for them.
 */
#include <atomic>
#include <thread>

#include "app/HostBridge.h"
#include "support/Player.h"

namespace game {
namespace {

using HostBridge = Player;

TEST_F(HostBridge, AMissingQueryIsLoggedAndAnswersFalse) {
    harness().recorder().hasInterstitial = std::nullopt;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(HostJNI::callStaticBooleanMethod(hostMethods::hasInterstitial));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "HostJNI: Failed to find static java method. Class name: Recorder, method name: "
              "isInterstitialAdAvailble, signature: ()Z \n");
}

TEST_F(HostBridge, AReportFromAnotherThreadIsNeverSeenInHalves) {
    constexpr int reports = 2000;
    std::atomic<int> taken = 0;
    // Declared after the counter that it reads, so it is joined before the counter goes.
    const std::jthread host([&] {
        for (int sent = 0; sent < reports; ++sent) {
            // The next report waits until this one is counted; two reports folded into one take
            // would leave the count short of 2000 and the loop below without an end.
            AfterWatchAdsReward2();
            while (taken.load(std::memory_order_relaxed) <= sent) std::this_thread::yield();
        }
    });
    int halves = 0;
    while (taken < reports) {
        const VideoFlags flags = VideoFlags::take();
        halves += flags.isVideoFlag != flags.isVideoRunning;
        flags.isVideoFlag || flags.isVideoRunning ? void(++taken) : std::this_thread::yield();
    }
    EXPECT_EQ(halves, 0);
}

}  // namespace
}  // namespace game
