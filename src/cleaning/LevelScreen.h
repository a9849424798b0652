// The room chooser: one wide landscape with all eight places on it, which scrolls sideways.
#pragma once

#include "shell/Screen.h"

namespace game {

struct RoomEntry;

class LevelScreen : public Screen {
private:
    void init() override;
    void onBackKey() override;

    void addPlace(engine::Node& landscape, const RoomEntry& room);
    void onButtonClick(std::optional<int> room);

    engine::Sprite* backButton_ = nullptr;
};

}  // namespace game
