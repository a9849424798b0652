// The game's calls to its host, and the host's one call back.
#pragma once

#include <string>

#include "app/Host.h"

namespace game {

// Also forgets any video result that an earlier host left behind.
void connectHost(Host* host);

struct ObjClass {
    static void rewardAd();
    static void ReviewGame();
    static void exitGame();
    static void MoreGameLink(const std::string& url);
};

struct HostJNI {
    // False, with a line in the log, if the host has no such method.
    static bool callStaticBooleanMethod(const std::string& method);
    static void reportError(const std::string& className, const std::string& method, const std::string& signature);
};

// The host calls this, from any thread, when a rewarded video has been watched to its end.
void AfterWatchAdsReward2();

// The two flags that AfterWatchAdsReward2 raises. They cross to the game's thread as one value, so
// that no poll sees half of a report.
struct VideoFlags {
    bool isVideoFlag = false;
    bool isVideoRunning = false;

    // Reads both and clears both.
    static VideoFlags take();
    static void clearVideoRunning();
};

}  // namespace game
