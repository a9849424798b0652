/*
 * Runs the sequence after a win. Progress is saved first, then the bar fills by one step, and the
 * way forks: an ordinary win shows Next, while a fifth step opens the gift box and ends with
 * Claim. Both ways finish by cutting to the play area, which picks up the level number already
 * raised in the shared state. The nodes wait at scale 0, and timed actions bring them in.
 */
#include "tile/Tile_Level_Completed.h"

#include "app/HostBridge.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/widgets/Menu.h"
#include "tile/Booster.h"

using namespace engine;

namespace game {
namespace {

constexpr int levelsPerGift = 5;
constexpr int levelsPerReview = 10;

template <class T>
T* shrunk(T* node) {
    node->setScale(0);
    return node;
}

Action popAfter(float seconds) { return sequence(delay(seconds), scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1)); }
Action springUp() { return easeBackOut(scaleTo(0.2f, 1)); }
Action startNextLevel() {
    return call([] { cutTo(Route::Tile_PlayArea); });
}

}  // namespace

void Tile_Level_Completed::init() {
    // Copied before saveNextLevel raises the shared number; the step and the gift must be worked
    // out from the level just won.
    const int wonLevel = shared.SelectedPlayArea;
    // Runs from 1 to 5, not 0 to 4: level 7 gives 6 % 5 + 1 = 2, and level 10 gives 9 % 5 + 1 = 5,
    // which earns the gift.
    const int step = (wonLevel - 1) % levelsPerGift + 1;
    saveNextLevel(step == levelsPerGift);
    if (wonLevel % levelsPerReview == 0) ObjClass::ReviewGame();

    add<ParticleSystem>("bg_sparkle.plist", windowCentre);
    giftBox_ = shrunk(content().add<Sprite>("Tile_Gift_1.png", Vec2{44, 37}));
    giftIcon_ = shrunk(content().add<Sprite>("Tile_Gift_Icon_1.png", Vec2{-9, 189}));
    giftCount_ = shrunk(content().add<Label>("x2", gameFont(60), Vec2{76, 151}));
    addProgressBar(step);
    title_ = shrunk(content().add<Sprite>("Tile_LevelComplete_Title.png", Vec2{0, 307}));
    auto* menu = content().add<Menu>();
    nextButton_ = shrunk(menu->addItem("Tile_LCS_Next.png", {0, -140}, [this] { NextAction(); }));
    claimButton_ = shrunk(menu->addItem("Tile_LCS_Claim.png", {0, -213}, [this] { ClaimAction(); }));

    run(sequence(delay(0.5f), soundEffect(sounds::levelWon)));
    title_->run(popAfter(0.7f));
    bar_->run(popAfter(1.0f));
    if (step == levelsPerGift) {
        // The fill starts at 1.1 seconds and takes 1.0, so the bar is full at 2.1, just before the
        // gift screen replaces it.
        scheduleOnce(&Tile_Level_Completed::OpenGiftScreen, 2.3f);
    } else {
        nextButton_->run(popAfter(1.5f));
    }
}

// The next level and the gift, if this win earns one, are saved together before anything shows, so
// that leaving the game now loses neither. The gift screen shows the gift later.
void Tile_Level_Completed::saveNextLevel(bool withGift) {
    const auto saving = savingAsOneStep();
    save(keys::tileLevel, ++shared.SelectedPlayArea);
    if (!withGift) return;
    // Booster numbers start at 1. On a win without a gift this pointer stays null, so the gift
    // screen may be opened only when step equals levelsPerGift.
    gift_ = &boosters::withNumber(rng().between(1, boosters::all.size()));
    gift_->add(Booster::rewardSize);
}

void Tile_Level_Completed::addProgressBar(int step) {
    bar_ = shrunk(content().add<Sprite>("Tile_LCS_ProgressBG.png", Vec2{-9, 77}));
    const Vec2 centre = bar_->size().centre();
    auto* fill = bar_->add<ProgressTimer>("Tile_LCS_Progress.png", ProgressTimer::Type::Bar, centre);
    bar_->add<Sprite>("Tile_LCS_ProgressBG2.png", centre);
    bar_->add<Sprite>("Tile_LCS_Gift.png", Vec2{619, 27});
    for (const float x : {117.0f, 235.0f, 354.0f, 473.0f}) bar_->add<Sprite>("Tile_LCS_Dot_1.png", Vec2{x, centre.y});

    constexpr float percentPerStep = 100.0f / levelsPerGift;
    const float reached = percentPerStep * static_cast<float>(step);
    // The bar starts at the previous win's mark. At step 3 it stands at 40 percent and then fills
    // to 60.
    fill->setPercentage(reached - percentPerStep);
    fill->run(sequence(delay(1.1f), progressFromTo(1.0f, reached - percentPerStep, reached)));
}

void Tile_Level_Completed::NextAction() {
    playSound(sounds::button);
    holdInputToTheEnd();
    nextButton_->run(press(plainScale));
    // The cut comes last, 0.7 seconds after the tap, when the content has shrunk away.
    content().run(sequence(delay(0.3f), scaleTo(0.2f, 1.1f), scaleTo(0.2f, 0), startNextLevel()));
}

void Tile_Level_Completed::OpenGiftScreen() {
    giftIcon_->setPicture(numbered("Tile_Gift_Icon_%d.png", gift_->number));
    bar_->setScale(0);
    title_->setPicture("Tile_Gift_Title.png");
    // The wobble ends after 1.3 seconds, and its last step opens the box.
    giftBox_->run(sequence(delay(1.0f), scaleTo(0.1f, {0.9f, 1}), scaleTo(0.1f, {1, 0.9f}), scaleTo(0.1f, 1),
                           call([this] { openGiftBox(); })));
}

void Tile_Level_Completed::openGiftBox() {
    giftBox_->setPicture("Tile_Gift_2.png");
    giftIcon_->run(springUp());
    giftCount_->run(springUp());
    claimButton_->run(sequence(delay(0.5f), springUp()));
}

void Tile_Level_Completed::ClaimAction() {
    holdInputToTheEnd();
    claimButton_->run(press(plainScale));
    const auto flyAway = [] { return moveBy(1.0f, {800, 500}); };
    giftIcon_->run(flyAway());
    // Nothing is saved here, as the gift was added with the win. The next level hangs on the
    // count's flight alone, which lasts as long as the icon's.
    giftCount_->run(sequence(flyAway(), startNextLevel()));
}

}  // namespace game
