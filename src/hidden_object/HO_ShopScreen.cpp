/*
 * Shows a single offer on a panel and pays its coins when the video wait reports a reward. The
 * offer button's action and the touch handler both lead to takeOffer, which starts that wait.
 * Closing pops the scene, and the level screen beneath then shows the new total, which addCoins
 * has left in shared.HOTotalCoin.
 */
#include "hidden_object/HO_ShopScreen.h"

#include "engine/Log.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Button.h"
#include "hidden_object/Coins.h"
#include "hidden_object/Look.h"

using namespace engine;

namespace game {

void HO_ShopScreen::init() {
    panel_ = add<Layer>();
    panel_->setScale(interfaceScale());
    panel_->add<Sprite>("HO_Shop_Popup.png", Vec2{527, 406});
    close_ = panel_->add<Sprite>("LCS_Close.png", Vec2{839, 600});
    offer_ = panel_->add<Button>("HO_ShopBtn_1.png", Vec2{524, 512}, [this] { onButtonClick(); });
    offer_->setTag(1);
    offer_->add<Sprite>("HO_Video_Btn.png", Vec2{309, 38});
    offer_->add<Label>(std::to_string(coinsForVideo), gameFont(50), Vec2{66, 39})->setColour({56, 31, 5});
    // The reward captures nothing, since addCoins works on the store and the shared total alone.
    video_ = add<RewardedVideoWait>(dimmerOpacity, [] { addCoins(coinsForVideo); });
}

// Input stays on while the shop closes, since the level screen beneath would not switch it on again.
void HO_ShopScreen::onTouchesEnded(const Touch& touch) {
    // The panel is scaled, so its children must be tested in its own coordinates.
    const Vec2 point = panel_->toLocal(touch.location);
    if (close_->contains(point)) close_->run(sequence(press(plainScale), call([] { director().popScene(); })));
    if (offer_->contains(point)) takeOffer();
}

void HO_ShopScreen::onBackKey() {
    director().popScene();
    silenceBackKey();
}

void HO_ShopScreen::onButtonClick() {
    logDebug("Button clicked ENDED");
    playSound(sounds::button);
    takeOffer();
}

void HO_ShopScreen::takeOffer() {
    offer_->run(press(plainScale));
    video_->Replace_Video();
}

}  // namespace game
