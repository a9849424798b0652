#include "shell/RewardedVideoWait.h"

#include "app/HostBridge.h"
#include "engine/actions/Actions.h"
#include "shell/Dimmer.h"

using namespace engine;

namespace game {

RewardedVideoWait::RewardedVideoWait(int dimmerOpacity, std::function<void()> grant, Vec2 centre, Grants grants)
    : grant_(std::move(grant)), grants_(grants) {
    add<Dimmer>(dimmerOpacity, Dimmer::Blocks::Taps, centre);
    add<Sprite>("LF_loading.png", centre)->run(repeatForever(rotateBy(2.0f, 720)));
    hide();
}

void RewardedVideoWait::Replace_Video() {
    VideoFlags::clearVideoRunning();
    ObjClass::rewardAd();
    show();
    scheduleUpdate();
    scheduleOnce(&RewardedVideoWait::Video_NotAvailable, 10.0f);
}

void RewardedVideoWait::update(float /*dt*/) {
    const VideoFlags flags = VideoFlags::take();
    if (!flags.isVideoFlag && !flags.isVideoRunning) return;
    unscheduleUpdate();
    hide();
    if (flags.isVideoRunning || grants_ == Grants::AnyReport) grant_();
}

void RewardedVideoWait::Video_NotAvailable() {
    hide();
    VideoFlags::take();
}

}  // namespace game
