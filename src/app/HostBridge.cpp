/*
 * Passes the game's requests to the connected host by method name, and carries the report of a
 * watched video back through one atomic value. A host must be connected before any request is
 * made. The video thread raises both bits in a single store, and the game's thread polls them with
 * take.
 */
#include "app/HostBridge.h"

#include <atomic>

#include "engine/Log.h"

namespace game {
namespace {

constexpr unsigned videoFlagBit = 1;
constexpr unsigned videoRunningBit = 2;

Host* connectedHost = nullptr;
std::atomic<unsigned> videoBits{0};

}  // namespace

void connectHost(Host* host) {
    connectedHost = host;
    videoBits = 0;
}

void ObjClass::rewardAd() { connectedHost->callVoid(hostMethods::showReward); }

void ObjClass::ReviewGame() { connectedHost->callVoid(hostMethods::review); }

void ObjClass::exitGame() { connectedHost->callVoid(hostMethods::exitPrompt); }

void ObjClass::MoreGameLink(const std::string& url) { connectedHost->openUrl(url); }

bool HostJNI::callStaticBooleanMethod(const std::string& method) {
    const std::optional<bool> answer = connectedHost->callBoolean(method);
    if (!answer) reportError(connectedHost->className(), method, "()Z");
    // A missing method is logged and then reads as false, the same as a host that answers no.
    return answer.value_or(false);
}

void HostJNI::reportError(const std::string& className, const std::string& method, const std::string& signature) {
    engine::logError("HostJNI", "Failed to find static java method. Class name: " + className +
                                    ", method name: " + method + ", signature: " + signature + " ");
}

void AfterWatchAdsReward2() { videoBits = videoFlagBit | videoRunningBit; }

VideoFlags VideoFlags::take() {
    // Reading and clearing are one operation, so a report that arrives in between is not lost.
    const unsigned bits = videoBits.exchange(0);
    return {(bits & videoFlagBit) != 0, (bits & videoRunningBit) != 0};
}

// Leaves the other bit as it is: 3 becomes 1.
void VideoFlags::clearVideoRunning() { videoBits &= ~videoRunningBit; }

}  // namespace game
