/*
 * Builds a scrolling row of level cards and sends the chosen level on to the loading screen. Card
 * and play button share one action, onButtonClick, which stores shared.HOSelectedLevel before the
 * press leads to ReplaceLevel; the loading screen picks its route from that value. The back and
 * coin sprites lie outside the scroll view and are tested by hand in onTouchesEnded.
 */
#include "hidden_object/HO_LevelScreen.h"

#include "app/Keys.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "hidden_object/LevelSheet.h"
#include "hidden_object/Look.h"
#include "hidden_object/StageRules.h"

using namespace engine;

namespace game {
namespace {

constexpr Size viewSize{1024, 600};
constexpr float firstCardMargin = 120;
constexpr float cardGap = 40;

// How far along the row starts, in percent of the scroll range, rising by 21 for each level from 2
// to 5. Level 1, and any value outside those, starts at the left end.
float scrollPercentFor(int highestOpenLevel) {
    switch (highestOpenLevel) {
        case 2: return 23;
        case 3: return 44;
        case 4: return 65;
        case 5: return 86;
        default: return 0;
    }
}

// Writes on the first visit only, and marks each level up to the highest open one. The cap,
// savedLevels + 1, is the last level that the result screen can open; a highest level of 0 marks
// none.
void noteFirstVisit(int highestOpenLevel) {
    if (store().getBool(keys::levelScreenVisited)) return;
    const auto step = savingAsOneStep();
    save(keys::levelScreenVisited, true);
    for (int level = 1; level <= std::min(highestOpenLevel, savedLevels + 1); ++level) {
        save(numbered(keys::levelIsOpen, level), true);
    }
}

}  // namespace

void HO_LevelScreen::init() {
    add<Sprite>("HO_LS_BG.png", windowCentre);
    backButton_ = add<Sprite>("HO_BackBtn.png", Vec2{57, 717}, interfaceScale());
    coinButton_ = add<Sprite>("HO_CoinBtn.png", Vec2{933, 712}, interfaceScale());
    coinLabel_ = coinButton_->add<Label>(std::to_string(shared.HOTotalCoin), gameFont(32), Vec2{60, 36});
    coinLabel_->setAnchor({0, 0.5f});

    const int highestOpenLevel = store().getInt(keys::highestOpenLevel);
    noteFirstVisit(highestOpenLevel);
    addCards(highestOpenLevel);
    schedule(&HO_LevelScreen::ScheduleMethod, 0);
}

void HO_LevelScreen::addCards(int highestOpenLevel) {
    auto* view = add<ScrollView>(viewSize, ScrollView::Ends::Bounce);
    view->setPosition({0, 50});
    for (int level = 1; level <= levelCount; ++level) cards_.push_back(addCard(view->content(), level));

    // Positions are card centres. With cards 400 wide they are 320, 760 and so on, the last card
    // ends at 2280, and the content width of 2400 leaves the same margin of 120 on the right.
    const float cardWidth = cards_.front()->size().width;
    float x = cardWidth / 2 + firstCardMargin;
    for (Sprite* card : cards_) {
        card->setPosition({std::floor(x), viewSize.height / 2});
        x += card->size().width + cardGap;
    }
    view->setContentSize({cardWidth * (levelCount + 1), viewSize.height});
    // Has to follow setContentSize, which sets the range that the percentage is taken of and moves
    // the row back to its start.
    view->jumpToPercent(scrollPercentFor(highestOpenLevel));
}

Sprite* HO_LevelScreen::addCard(Node& row, int level) {
    const auto choose = [this, level] { onButtonClick(level); };
    auto* card = row.add<Button>(numbered("LS_Lvl_%d.png", level), Vec2{}, choose);
    card->setScale(interfaceScale());
    card->setTag(level);
    card->add<ProgressBar>("HO_LS_Star_ProgressBG.png", "HO_LS_Star_Progress.png", Vec2{323, 467})
        ->slide(shared.PreProgress, store().getInt(numbered(keys::levelProgress, level)));
    card->add<Button>("HO_LS_Play.png", card->size().centre() - Vec2{0, 250}, choose)->setTag(level);
    return card;
}

// Runs every frame, so that coins from the shop show as soon as it closes.
void HO_LevelScreen::ScheduleMethod() { coinLabel_->setText(std::to_string(shared.HOTotalCoin)); }

void HO_LevelScreen::onTouchesEnded(const Touch& touch) {
    const Vec2 point = toLocal(touch.location);
    if (backButton_->contains(point)) return pressButton(*backButton_, [] { cutTo(Route::Main_LevelScreen); });
    if (coinButton_->contains(point)) pressButton(*coinButton_, [] { pushWithFade(Route::HO_ShopScreen); });
}

void HO_LevelScreen::onButtonClick(int level) {
    logDebug("Button clicked ENDED");
    shared.HOSelectedLevel = level;
    // cards_ is filled in level order, so level 1 is at index 0.
    pressButton(*cards_.at(static_cast<std::size_t>(level - 1)), ReplaceLevel);
}

void HO_LevelScreen::ReplaceLevel() { cutTo(Route::HO_LoadingScreen); }

}  // namespace game
