// The choice of level: a row of cards to scroll through, and the purse that opens the coin shop.
#pragma once

#include "engine/scene/Label.h"
#include "shell/Screen.h"

namespace game {

class HO_LevelScreen : public Screen {
public:
    HO_LevelScreen() : Screen(Input::BackKeyAfterTwo) {}

private:
    void init() override;
    void addCards(int highestOpenLevel);
    engine::Sprite* addCard(engine::Node& row, int level);
    void ScheduleMethod();

    void onTouchesEnded(const engine::Touch& touch) override;
    void onButtonClick(int level);
    static void ReplaceLevel();

    engine::Sprite* backButton_ = nullptr;
    engine::Sprite* coinButton_ = nullptr;
    engine::Label* coinLabel_ = nullptr;
    std::vector<engine::Sprite*> cards_;
};

}  // namespace game
