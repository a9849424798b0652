/*
 * Builds the scrolling landscape from the table of rooms and turns a tap into a change of screen.
 * A room's hit area and play button share one callback, which passes its number on to the loading
 * screen; an empty optional stands for the back button.
 */
#include "cleaning/LevelScreen.h"

#include "app/Rooms.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

using namespace engine;

namespace game {
namespace {

// Each button draws its own delays, so that they pulse and hop out of step.
void enliven(Node& playButton) {
    // The random delay is drawn once and then repeats with the loop. A draw of 0.4 gives 0.6 s of
    // rest and 2 s of scaling, so this button pulses every 2.6 s.
    playButton.run(repeatForever(sequence(delay(rng().fraction() * 1.5f), scaleTo(1.0f, 0.9f), scaleTo(1.0f, 1.2f))));
    playButton.run(repeatForever(sequence(delay(1 + rng().fraction()), jumpBy(0.5f, {0, 0}, 15))));
}

}  // namespace

void LevelScreen::init() {
    auto* view = add<ScrollView>(Size{1284.8f, 768}, ScrollView::Ends::Stop);
    view->setScale(interfaceScale());
    auto* background = view->content().add<Sprite>("LS_BG.png");
    background->setPosition(background->size().centre());
    // Taken from the picture, so the scrolling ends where the landscape does.
    view->setContentSize(background->size());
    for (const RoomEntry& room : rooms) addPlace(view->content(), room);

    backButton_ = add<Button>("LS_Back.png", Vec2{60, 702}, [this] { onButtonClick(std::nullopt); });
    backButton_->setScale(interfaceScale());
}

void LevelScreen::addPlace(Node& landscape, const RoomEntry& room) {
    const ChooserPlace& place = room.place;
    const int number = room.number;
    const auto enter = [this, number] { onButtonClick(number); };

    auto* hitArea = landscape.add<Button>(numbered("LS_Item_Dummy_%d.png", number), place.hitArea, enter);
    hitArea->setScale(place.hitAreaScale);
    // Unseen, and at 3 above both the picture and the play button.
    hitArea->setOpacity(0);
    hitArea->setZ(3);
    landscape.add<Sprite>(numbered("LS_Item_%d.png", number), place.picture)->setZ(place.pictureZ);
    auto* playButton = landscape.add<Button>("MLS_PlayBtn.png", place.playButton, enter);
    playButton->setZ(2);
    enliven(*playButton);
}

void LevelScreen::onButtonClick(std::optional<int> room) {
    logDebug("Button clicked ENDED");
    playSound(sounds::tap);
    if (room) return loadDestination(*room);
    // The tap has already sounded above, so the press itself is silent.
    pressButton(
        *backButton_, [] { fadeInto(Route::Main_LevelScreen); }, sounds::none);
}

void LevelScreen::onBackKey() {
    fadeInto(Route::MainScreen);
    silenceBackKey();
}

}  // namespace game
