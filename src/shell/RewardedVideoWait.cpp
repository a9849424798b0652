#include "shell/RewardedVideoWait.h"

#include "app/HostBridge.h"
#include "engine/actions/Actions.h"
#include "shell/Dimmer.h"

using namespace engine;

namespace game {
namespace {

// Holds a picture that turns. The screen widens whatever is drawn after it has turned, so this
// holder, which keeps still, narrows it by as much, less what its parents have narrowed it already:
// the picture stays round at every angle.
class Upright : public Node {
public:
    explicit Upright(Vec2 position) {
        setPosition(position);
        setScale(interfaceScale());
        scheduleUpdate();
    }

private:
    void update(float /*dt*/) override {
        const Transform above = parent()->toScreen();
        const float wide = above.xAxis.length();
        if (wide > 0) setScale({shared.Scale_XY * above.yAxis.length() / wide, 1});
    }
};

}  // namespace

RewardedVideoWait::RewardedVideoWait(int dimmerOpacity, std::function<void()> grant, Vec2 centre, Grants grants)
    : grant_(std::move(grant)), grants_(grants) {
    add<Dimmer>(dimmerOpacity, Dimmer::Blocks::Taps, centre);
    add<Upright>(centre)->add<Sprite>("LF_loading.png")->run(repeatForever(rotateBy(2.0f, 720)));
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
