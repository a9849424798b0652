/*
 * Both buttons finish their press animation before they act: No removes the popup, while Yes hands
 * over to `video_`, which calls `grantCoins` once it sees a report. Until then the popup stays
 * open.
 */
#include "hidden_object/WatchVideo_Popup.h"

#include "engine/widgets/Button.h"
#include "hidden_object/Coins.h"
#include "hidden_object/Look.h"

using namespace engine;

namespace game {

void WatchVideo_Popup::init() {
    add<Button>("HO_LS_BG.png", windowCentre);  // Keeps every tap from the play area.
    auto* offer = add<Layer>();
    offer->setScale(interfaceScale());
    offer->add<Sprite>("WV_Popup.png", Vec2{513, 380});
    yes_ = offer->add<Button>("WV_Yes.png", Vec2{400, 320}, [this] { CallNow(); });
    no_ = offer->add<Button>("WV_No.png", Vec2{620, 320}, [this] { CallNotNow(); });
    video_ = add<RewardedVideoWait>(dimmerOpacity, [this] { grantCoins(); });
}

void WatchVideo_Popup::CallNow() {
    const auto accept = [this] { NowRate(); };
    pressButton(*yes_, accept, sounds::none);
}

// A wait that times out only hides itself, so the buttons can be used again, and a later report
// still reaches `grantCoins` while the popup is open.
void WatchVideo_Popup::NowRate() { video_->Replace_Video(); }

void WatchVideo_Popup::CallNotNow() {
    const auto decline = [this] { LaterMethod(); };
    pressButton(*no_, decline, sounds::none);
}

void WatchVideo_Popup::LaterMethod() { removeFromParent(); }

void WatchVideo_Popup::grantCoins() {
    addCoins(coinsForVideo);
    LaterMethod();
}

}  // namespace game
