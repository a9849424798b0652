/*
 * Builds a level from its layout and then steers it. A finger coming down takes a tile through
 * Matching, which reports back through three events; a finger lifting works the back and booster
 * buttons. A win opens the completed popup after a second, and a loss opens the failed popup,
 * whose continue callback resumes the same board. Short input pauses cover the moves that boosters
 * start.
 */
#include "tile/Tile_PlayArea.h"

#include "tile/BlackBar.h"
#include "tile/Booster_UnLock.h"
#include "tile/Deal.h"
#include "tile/Hint.h"
#include "tile/Tile_Level_Completed.h"
#include "tile/Tile_Level_Failed.h"
#include "tile/Tile_WatchAds_Popup.h"

using namespace engine;

namespace game {
namespace {

// A booster popup is opened above a result popup, and both lie above the strip.
constexpr int resultPopupZ = 1000;
constexpr int boosterPopupZ = 10000;
static_assert(BlackBar::z < resultPopupZ, "the strip lies beneath the popups, whose dimmers darken it");

}  // namespace

void Tile_PlayArea::init() {
    const auto step = savingAsOneStep();
    if (!store().getBool(keys::tilePlayAreaVisited)) save(keys::tilePlayAreaVisited, 1);
    // The shared number may not have been set by the level screen, so it is raised to at least 1
    // here too.
    shared.SelectedPlayArea = std::max(1, shared.SelectedPlayArea);
    const Level& level = levelNumbered(shared.SelectedPlayArea);
    preload(series(tileIconPattern, tileKinds));

    add<Sprite>("CPA_BG_1.png", windowCentre);
    content_ = add<Node>();
    content_->setPosition(windowCentre);
    content_->setScale(contentScale());
    backButton_ = add<Sprite>("HO_BackBtn.png", Vec2{51, 720}, interfaceScale());
    content_->add<Sprite>("CPA_PA_Panel.png", Vec2{-342, 53})->setScale(level.framing.boardScale);
    introduceBooster();
    addBoosterButtons();
    dealBoard(level);
    add<BlackBar>();

    matching_ = add<Matching>(*board_, Matching::Events{
                                           .tileSent = [this] { pauseInput(0.01f); },
                                           .won = [this] { win(); },
                                           .lost = [this] { CallLevelFailed(); },
                                       });
    schedule(&Tile_PlayArea::ScheduleBooster, 1.0f);
    scheduleOnce(&Tile_PlayArea::WatchAdsPopup, 1.0f);
}

void Tile_PlayArea::introduceBooster() {
    for (const Booster* booster : boosters::all) {
        // A booster is announced once: replaying its level finds it unlocked and skips it.
        if (booster->introducedOnLevel != shared.SelectedPlayArea || booster->isUnlocked()) continue;
        save(booster->unlockKey, true);
        open<Booster_UnLock>(*this, boosterPopupZ, *booster);
    }
}

void Tile_PlayArea::addBoosterButtons() {
    hintButton_ = content_->add<BoosterButton>(boosters::hint, "CPA_PA_Hint2.png", Vec2{-452, 19},
                                               BoosterButton::Supply::Unlimited);
    undoButton_ = content_->add<BoosterButton>(boosters::undo, "CPA_PA_Undo.png", Vec2{-452, -99});
    shuffleButton_ = content_->add<BoosterButton>(boosters::shuffle, "CPA_PA_Shuffle.png", Vec2{-452, 140});
}

void Tile_PlayArea::dealBoard(const Level& level) {
    const bool teaching = Tutorial::isDue(shared.SelectedPlayArea);
    // The tutorial needs its fixed order, since the hand visits tiles by number and each three in
    // its path must match. Otherwise the order is random and as long as the layout.
    const std::vector<int> order = teaching ? std::vector(Tutorial::dealOrder.begin(), Tutorial::dealOrder.end())
                                            : randomOrder(static_cast<int>(level.layout.homes().size()));
    board_ = content_->add<Board>(level, dealKinds(order, level.kindGroupSize));
    // Comes after the board is made, because the tutorial keeps a reference to it and adds the
    // hand to it.
    if (teaching) tutorial_.emplace(*board_);
}

// The touch is accepted even when it hits no tile, since the buttons answer when the finger lifts.
bool Tile_PlayArea::onTouchesBegan(const Touch& touch) {
    Tile* tile = board_->freeTileAt(board_->toLocal(touch.location));
    if (tile && (!tutorial_ || tutorial_->allows(*tile))) take(*tile);
    return true;
}

void Tile_PlayArea::take(Tile& tile) {
    playSound(sounds::tileTap);
    // When Matching refuses the tile, the covers stay as they are and the tutorial's hand does not
    // move on.
    if (!matching_->TileGoPosition(tile, Tile::slideTime)) return;
    board_->HideBlackImages();
    if (tutorial_) tutorial_->advance();
}

void Tile_PlayArea::onTouchesEnded(const Touch& touch) {
    // Once a tile has settled the level, the bar is done with: a press then would leave, undo or
    // offer under the result that is on its way. A finger that was down before the popup opened
    // still lifts here.
    if (matching_->isDecided()) return;
    const Vec2 point = content_->toLocal(touch.location);
    // The back button is a child of the screen and the booster buttons are children of content_,
    // which is scaled and centred, so each is tested in its own parent's coordinates.
    if (backButton_->contains(toLocal(touch.location))) {
        pressButton(*backButton_, [] { cutTo(Route::Tile_LevelScreen); });
    } else if (hintButton_->takesTap(point)) {
        useHint();
    } else if (undoButton_->takesTap(point)) {
        CallUndoMethod();
    } else if (shuffleButton_->takesTap(point)) {
        useShuffle();
    }
}

void Tile_PlayArea::useHint() {
    // There is no count to check or spend, as the hint button was made with an unlimited supply.
    hint::CallHintMethod(*board_, *matching_);
    pauseInput(2.0f);
}

void Tile_PlayArea::CallUndoMethod() {
    if (boosters::undo.count() < 1) return offer(boosters::undo);
    // The booster is spent only if a tile really went back, so a tap with nothing to undo costs
    // nothing.
    if (matching_->sendLastBack()) undoButton_->spendOne();
    pauseInput(1.0f);
}

void Tile_PlayArea::useShuffle() {
    if (boosters::shuffle.count() < 1) return offer(boosters::shuffle);
    shuffleButton_->spendOne();
    board_->ShuffleAllObject();
    pauseInput(1.0f);
}

void Tile_PlayArea::ScheduleBooster() {
    for (BoosterButton* button : {hintButton_, undoButton_, shuffleButton_}) button->refresh();
}

void Tile_PlayArea::WatchAdsPopup() {
    for (const Booster* booster : {&boosters::hint, &boosters::shuffle, &boosters::undo}) {
        // Returning at the first booster that has run out means that at most one offer opens, with
        // hint before shuffle and shuffle before undo.
        if (booster->count() < 1) return offer(*booster);
    }
}

void Tile_PlayArea::offer(const Booster& booster) {
    // Must be set before the popup is opened: its booster_ member is chosen from this number while
    // it is being constructed.
    shared.WatchAdsSelected = booster.number;
    open<Tile_WatchAds_Popup>(*this, boosterPopupZ, [this, &booster] { AfterAdEffect(booster); });
}

void Tile_PlayArea::AfterAdEffect(const Booster& booster) {
    // The array follows the boosters' numbers, which start at 1, so number 2 picks index 1, the
    // undo button. Reordering it would celebrate the wrong button.
    std::array{hintButton_, undoButton_, shuffleButton_}.at(booster.number - 1)->celebrate();
}

// Input stays off until the popup's own first second is over.
void Tile_PlayArea::win() {
    holdInputToTheEnd();
    playSound(sounds::boardCleared);
    scheduleOnce(&Tile_PlayArea::CallLevelComplete, 1.0f);
}

void Tile_PlayArea::CallLevelComplete() { open<Tile_Level_Completed>(*this, resultPopupZ); }

void Tile_PlayArea::CallLevelFailed() {
    open<Tile_Level_Failed>(*this, resultPopupZ, [this] { AfterWatchVideo(); });
}

// The continue: three tiles go back, the board is shuffled, and hints then empty the panel.
void Tile_PlayArea::AfterWatchVideo() {
    matching_->resume();
    // Unlike the undo and shuffle buttons, the continue spends no boosters on these moves.
    for (int freed = 0; freed < 3; ++freed) matching_->sendLastBack();
    board_->ShuffleAllObject();
    scheduleOnce(&Tile_PlayArea::CallHintAfterAdsMethod, 1.0f);
}

void Tile_PlayArea::CallHintAfterAdsMethod() {
    // Each completed group books the next try a second later, and the first call that returns
    // false ends the chain.
    if (hint::completeGroup(*board_, *matching_)) scheduleOnce(&Tile_PlayArea::CallHintAfterAdsMethod, 1.0f);
}

}  // namespace game
