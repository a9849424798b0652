/*
 * Builds the popup around the booster's own picture, which grows from nothing in half a second,
 * and closes it with a sound from either menu item.
 */
#include "tile/Booster_UnLock.h"

#include "engine/widgets/Menu.h"

using namespace engine;

namespace game {

void Booster_UnLock::init() {
    content().add<Sprite>("Booster_UnLock_Popup.png", Vec2{0, 50});
    // For the hint, whose number is 1, this is Booster_UnLock_1.png.
    auto* picture = content().add<Sprite>(numbered("Booster_UnLock_%d.png", booster_.number), Vec2{0, 97});
    picture->setScale(0);
    picture->run(scaleTo(0.5f, 1));

    auto* menu = content().add<Menu>();
    menu->addItem("LCS_Close.png", {253, 204}, [this] { CloseAction(); });
    menu->addItem("Booster_UnLock_Button.png", {0, -87}, [this] { CloseAction(); });
    popIn();
}

void Booster_UnLock::CloseAction() {
    playSound(sounds::button);
    popOut();
}

}  // namespace game
