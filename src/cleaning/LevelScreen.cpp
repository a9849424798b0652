#include "cleaning/LevelScreen.h"

#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

using namespace engine;

namespace game {
namespace {

struct Place {
    Vec2 picture;
    Vec2 hitArea;
    Vec2 playButton;
    float hitAreaScale = 1;
    int pictureZ = 2;
};

// In the order of the rooms' numbers.
constexpr std::array<Place, 8> places{{
    {{276, 420}, {264, 451}, {279, 484}},           // bedroom
    {{555, 550}, {547, 627}, {559, 631}},           // kitchen
    {{852, 402}, {841, 466}, {871, 464}},           // bathroom
    {{1222, 247}, {1349, 166}, {1326, 321}},        // garden
    {{2563, 389}, {2687, 457}, {2603, 424}},        // beach
    {{1820, 453}, {1890, 506}, {1899, 550}, 1.5f},  // tent
    {{2353, 206}, {2225, 138}, {2254, 224}, 1.5f},  // swimming pool
    {{1366, 565}, {1242, 620}, {1373, 696}, 1, 1},  // bus
}};

// Each button draws its own delays, so that they pulse and hop out of step.
void enliven(Node& playButton) {
    playButton.run(repeatForever(sequence(delay(rng().fraction() * 1.5f), scaleTo(1.0f, 0.9f), scaleTo(1.0f, 1.2f))));
    playButton.run(repeatForever(sequence(delay(1 + rng().fraction()), jumpBy(0.5f, {0, 0}, 15))));
}

}  // namespace

void LevelScreen::init() {
    auto* view = add<ScrollView>(Size{1284.8f, 768}, ScrollView::Ends::Stop);
    view->setScale(interfaceScale());
    auto* background = view->content().add<Sprite>("LS_BG.png");
    background->setPosition(background->size().centre());
    view->setContentSize(background->size());
    for (int number = 1; number <= std::ssize(places); ++number) addPlace(view->content(), number);

    backButton_ = add<Button>("LS_Back.png", Vec2{60, 702}, [this] { onButtonClick(std::nullopt); });
    backButton_->setScale(interfaceScale());
}

void LevelScreen::addPlace(Node& landscape, int number) {
    const Place& place = places.at(static_cast<std::size_t>(number - 1));
    const auto enter = [this, number] { onButtonClick(number); };

    auto* hitArea = landscape.add<Button>(numbered("LS_Item_Dummy_%d.png", number), place.hitArea, enter);
    hitArea->setScale(place.hitAreaScale);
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
    pressButton(
        *backButton_, [] { fadeInto(Route::Main_LevelScreen); }, sounds::none);
}

void LevelScreen::onBackKey() {
    fadeInto(Route::MainScreen);
    setKeypadEnabled(false);
}

}  // namespace game
