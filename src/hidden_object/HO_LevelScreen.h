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
    Sprite* addCard(Node& row, int level);
    void ScheduleMethod();

    void onTouchesEnded(const Touch& touch) override;
    void onButtonClick(int level);
    static void ReplaceLevel();

    Sprite* backButton_ = nullptr;
    Sprite* coinButton_ = nullptr;
    Label* coinLabel_ = nullptr;
    std::vector<Sprite*> cards_;
};

}  // namespace game
