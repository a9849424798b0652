// The way into the tile mode: its title, and a Play button that shows the next level's number.
#pragma once

#include "shell/Screen.h"

namespace game {

class Tile_LevelScreen : public Screen {
private:
    void init() override;
    void onTouchesEnded(const Touch& touch) override;
    Sprite* dropIn(std::string_view picture, Vec2 place, float afterSeconds);

    Sprite* playButton_ = nullptr;
    Sprite* backButton_ = nullptr;
};

}  // namespace game
