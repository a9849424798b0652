/*
 * Shows the popup of a finished room, whose two buttons both cut to the loading screen.
 * SelectedLevel tells that screen where to go next: replay leaves it as it is, while the other
 * button sets it to the room chooser before the change.
 */
#include "cleaning/LevelComplete.h"

#include "app/HostBridge.h"
#include "engine/widgets/Menu.h"
#include "shell/Dimmer.h"

using namespace engine;

namespace game {

void LevelComplete::init() {
    add<Dimmer>(Dimmer::deep)->setScale(2);
    add<Sprite>("LCS_Popup.png", Vec2{512, 385});
    auto* menu = add<Menu>();
    replay_ = menu->addItem("LCS_Replay.png", {windowCentre.x - 70, 319}, [this] { CallReplay(); });
    toChooser_ = menu->addItem("LCS_LevelScreen.png", {windowCentre.x + 70, 319}, [this] { LevelAction(); });
    ObjClass::ReviewGame();
}

// SelectedLevel still names this room.
void LevelComplete::CallReplay() { pressButton(*replay_, ReplaceScreen, sounds::none); }

void LevelComplete::LevelAction() {
    shared.SelectedLevel = destination::roomChooser;
    pressButton(*toChooser_, ReplaceScreen, sounds::none);
}

void LevelComplete::ReplaceScreen() { cutTo(Route::LoadingScreen); }

}  // namespace game
