/*
 * Runs one stage of a level: init builds the controls, the hiding place and two timers of one
 * second, and touches drive the rest. A tap starts in onTouchesBegan, is dropped if the finger
 * strays, and on release either reaches find or crosses out a wrong object. find changes the
 * picture, the targets and the name plate together, and after the last target schedules
 * LevelCompleted. A hint is paid for in buyHint but placed later by HintCalling, so a find may
 * fall between the two.
 */
#include "hidden_object/PlayArea.h"

#include "hidden_object/Coins.h"
#include "hidden_object/HO_PauseScreen.h"
#include "hidden_object/Look.h"
#include "hidden_object/StageRules.h"
#include "hidden_object/WatchVideo_Popup.h"
#include "shell/Dimmer.h"
#include "shell/Scroll_Scale.h"

using namespace engine;

namespace game {
namespace {

constexpr int controlsZ = 5;
constexpr int overlayZ = 1000;

constexpr std::array<Vec2, Targets::slotCount> slotPositions{{{230, 40}, {515, 40}, {800, 40}}};

constexpr float tapReach = 100;  // A finger that strays further is panning or zooming.
constexpr int wrongTapsPerFlash = 4;
constexpr int quietSeconds = 10;  // The hint button keeps still this long after a find or a hint.

TextStyle nameStyle() {
    TextStyle style = gameFont(25);
    style.bold = true;
    style.alignment = Alignment::Centre;
    return style;
}

}  // namespace

PlayArea::PlayArea(int level)
    : Screen(Input::BackKeyAfterTwo),
      sheet_(levelSheet(level)),
      names_(Dictionary::read(resources(), sheet_.names).dictionary("NameList")),
      targets_(sheet_, objectsToFind(store().getInt(numbered(keys::levelStage, level)))) {}

void PlayArea::init() {
    // The result screen reads the level from here to look up its saved stage and progress.
    shared.HOSelectedLevel = sheet_.number;
    shared.HOTotalCoin = savedCount(keys::coins);
    hand_ = add<Hand_Indication>(overlayZ);
    addControls();
    addHidingPlace();
    if (sheet_.hasIntroBanner) addIntroBanner();
    schedule(&PlayArea::HintTimeMethod, 1.0f);
    schedule(&PlayArea::TimeMethod, 1.0f);
    showFirstHint();
}

void PlayArea::addControls() {
    const auto addControl = [this](std::string_view picture, Vec2 position, Vec2 scale) {
        auto* control = add<Sprite>(picture, position, scale);
        control->setZ(controlsZ);
        return control;
    };
    hintButton_ = addControl("HO_HintBtn.png", sheet_.hintButton, interfaceScale());
    hintButtonFlash_ = addIdleParticles(*this, "cameraFlash.plist", 0.4f, sheet_.hintButton);
    pauseButton_ = addControl("HO_Back.png", sheet_.pauseButton, interfaceScale());
    clock_ = pauseButton_->add<Label>(clockText(0), gameFont(23), Vec2{41, 62});

    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        auto& [plate, label] = slots_.at(slot);
        plate = addControl("HO_Que_Btn.png", slotPositions.at(slot), plainScale);
        label = plate->add<Label>(nameOf(targets_.inSlot(slot).value_or(0)), nameStyle(),
                                  plate->size().centre() + Vec2{0, 5});
        label->setColour(black);
    }
    add<ProgressBar>("HO_ProgressBG.png", "HO_Progress.png", Vec2{512, 80});  // Only the rail that the names hang from.
}

void PlayArea::addHidingPlace() {
    auto* zoom = add<Scroll_Scale>();
    place_ = zoom->add<HidingPlace>(sheet_);
    // The picture is centred on windowCentre within this layer, so the shift puts its middle on
    // the zoom layer's origin, about which the pan bounds below are laid out.
    place_->setPosition(windowCentre * -1);
    place_->setZ(contentZ);
    const Vec2 half = place_->pictureSize().centre();
    zoom->SetPanBoundsRect({-half.x, -half.y, half.x, half.y});
    zoom->setScale(1);
}

void PlayArea::addIntroBanner() {
    auto* dimmer = add<Dimmer>(dimmerOpacity, Dimmer::Blocks::Nothing);
    dimmer->setScale(plainScale * 2);
    dimmer->setZ(effectsZ);
    dimmer->run(sequence(delay(4.0f), hideSelf()));

    constexpr Vec2 lift{0, 500};
    auto* banner = add<Sprite>("HO_Border.png", windowCentre + lift);
    banner->setZ(effectsZ);
    isIntroducing_ = true;
    // The steps add up to 0.5 + 0.5 + 2.5 + 0.5 = 4 seconds, the same as the dimmer's delay, so
    // change both together. Until the final call a touch sets no tapStart_, and its release does
    // nothing.
    banner->run(sequence(delay(0.5f), easeBackOut(moveBy(0.5f, lift * -1)), delay(2.5f),
                         easeBackOut(moveBy(0.5f, lift)), hideSelf(), call([this] { isIntroducing_ = false; })));
}

void PlayArea::showFirstHint() {
    const auto first = targets_.inSlot(0);
    // The key carries no level number, so the hand points once for all levels together. If slot 0
    // is empty, the key is left unset and the hand can still appear another time.
    if (!first || store().getBool(keys::firstHintShown)) return;
    save(keys::firstHintShown, true);
    hand_->Blink(sheet_.positionOf(*first), 0.5f);
}

bool PlayArea::onTouchesBegan(const Touch& touch) {
    if (isIntroducing_) return true;
    const Vec2 point = toLocal(touch.location);
    // Set before the buttons are tested, because pressToOpen clears it again; in the other order
    // the tap would live on behind the popup.
    tapStart_ = point;
    if (hintButton_->contains(point)) {
        pressHint();
    } else if (pauseButton_->contains(point)) {
        pressToOpen<HO_PauseScreen>(*pauseButton_);
    }
    return true;
}

void PlayArea::onTouchesMoved(const Touch& touch) {
    // Coming back to the start does not revive the tap, so a pan that ends where it began finds
    // nothing.
    if (tapStart_ && (toLocal(touch.location) - *tapStart_).length() > tapReach) tapStart_.reset();
}

void PlayArea::onTouchesEnded(const Touch& touch) {
    if (!tapStart_) return;
    tapStart_.reset();
    const std::vector<int> tapped = place_->objectsAt(touch.location);
    // Where objects overlap, one that is asked for wins over a lower number that is not: with 3
    // and 7 under the finger and only 7 named, 7 is found. If neither is named, 3 is crossed out.
    for (const int object : tapped) {
        if (const auto slot = targets_.slotOf(object)) return find(object, *slot);
    }
    if (!tapped.empty()) DelayTimeMethod(tapped.front());
}

void PlayArea::find(int object, std::size_t slot) {
    hand_->HideHand();
    playSound(sounds::found);
    place_->take(object);
    secondsUntilFlash_ = quietSeconds;
    // The slot must be refilled before ChangeString, which shows whatever it holds by then.
    targets_.replace(slot);
    ChangeString(slot);

    if (!targets_.areAllFound()) return pauseInput(0.1f);
    // After the last find, input is held through the second before LevelCompleted, so that no tap
    // or pause comes in between.
    holdInputToTheEnd();
    scheduleOnce(&PlayArea::LevelCompleted, 1.0f);
}

// The plate blinks, so that the player notices the new name.
void PlayArea::ChangeString(std::size_t slot) {
    const auto& [plate, label] = slots_.at(slot);
    plate->park();
    const auto next = targets_.inSlot(slot);
    // A slot with no target left keeps its plate parked and hidden, while the other slots play on.
    if (!next) return plate->hide();
    label->setText(nameOf(*next));
    plate->run(sequence(delay(0.2f), moveTo(0, slotPositions.at(slot))));
}

std::string PlayArea::nameOf(int object) const { return names_.text(numbered("Item_%d", object), "Object"); }

void PlayArea::DelayTimeMethod(int wrongObject) {
    // Flashes on wrong taps 4, 8, 12 and so on. A find does not start the count afresh.
    if (++wrongTaps_ % wrongTapsPerFlash == 0) hintButtonFlash_->restart();
    playSound(sounds::wrong);
    place_->OpenCloseButton(wrongObject);
}

template <class Popup>
void PlayArea::pressToOpen(Sprite& button) {
    tapStart_.reset();  // A finger that is held until the popup is up must not tap through it.
    pressButton(
        button, [this] { open<Popup>(*this, overlayZ); }, sounds::none, interfaceScale());
}

// A hint is paid for what it marks. A second finger on the button while a press is under way adds
// nothing to it, and a press while the mark stands on the object that it would show is free.
void PlayArea::pressHint() {
    if (hintButton_->isRunningActions()) return;
    if (shared.HOTotalCoin < hintPrice) return pressToOpen<WatchVideo_Popup>(*hintButton_);
    // Two empty values are equal as well, so no hint is sold when nothing is named and nothing is
    // marked.
    if (targets_.highestNamed() == place_->hinted()) return hintButton_->run(press(interfaceScale()));
    buyHint();
}

void PlayArea::buyHint() {
    auto* price = add<Label>(std::to_string(-hintPrice), gameFont(50), sheet_.hintButton);
    price->setScale(interfaceScale() * 0.3f);
    price->setZ(effectsZ);
    price->run(sequence(spawn(moveBy(1.0f, {-100, 400}), scaleTo(1.0f, plainScale)), removeSelf()));

    // The coins go at once, while the mark waits for the press to finish. With 60 coins the total
    // drops to 10, and a further press then leads to the video popup.
    addCoins(-hintPrice);
    secondsUntilFlash_ = quietSeconds;
    hintButton_->run(sequence(press(interfaceScale()), call([this] { HintCalling(); })));
}

// Asks for the target again instead of taking the one seen in pressHint, since a find during the
// press may have replaced it; marking the old one would point at an object already taken.
void PlayArea::HintCalling() {
    const auto object = targets_.highestNamed();
    if (!object) return addCoins(hintPrice);  // The last find came while the button was pressed.
    place_->markAsHint(*object);
}

void PlayArea::HintTimeMethod() {
    // Set to 10, the count reaches 0 on the tenth tick and goes on below it, so the button flashes
    // every second until the next find or hint sets it back.
    if (--secondsUntilFlash_ <= 0) hintButtonFlash_->restart();
}

// The ticks are also the playing time that progressAfterStage is given, so the timer's interval of
// one second affects progress as well as the clock.
void PlayArea::TimeMethod() { clock_->setText(clockText(++secondsPlayed_)); }

// The result screen is built at once, and the coins and levels that it grants belong to this step.
void PlayArea::LevelCompleted() {
    const auto step = savingAsOneStep();
    const std::string progressKey = numbered(keys::levelProgress, sheet_.number);
    const std::string stageKey = numbered(keys::levelStage, sheet_.number);
    const int stage = store().getInt(stageKey);
    // Read before the new progress is saved, as the result screen slides its bar from this value
    // to the saved one.
    shared.PreProgress = store().getInt(progressKey);
    save(progressKey, progressAfterStage(shared.PreProgress, stage, secondsPlayed_));
    // Has to be saved before the fade, because the result screen takes one off the stored stage to
    // learn which was finished.
    save(stageKey, stage + 1);
    fadeInto(Route::HO_LevelComplete);
}

}  // namespace game
