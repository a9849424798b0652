// The way into the tile mode: its title, and a Play button that shows the next level's number.
#pragma once

#include "shell/Screen.h"

namespace game {

class Tile_LevelScreen : public Screen {
private:
    void init() override;
    void onTouchesEnded(const engine::Touch& touch) override;
    engine::Sprite* dropIn(std::string_view picture, engine::Vec2 place, float afterSeconds);

    engine::Sprite* playButton_ = nullptr;
    engine::Sprite* backButton_ = nullptr;
};

}  // namespace game
