// All that sets one hidden-object level apart from the others.
#pragma once

#include "app/Design.h"
#include "engine/scene/Node.h"

namespace game {

// The position of an object that is never seen and never asked for.
inline constexpr engine::Vec2 neverChosen = engine::hiddenPosition;

struct LevelSheet {
    // Which of two equal targets is drawn again.
    enum class Redraw { Earlier, Later };

    int number;
    std::string_view picture;
    std::string_view objectPictures;
    std::string_view names;
    engine::Vec2 hintButton{983, 40};
    engine::Vec2 pauseButton{40, 40};
    bool hasIntroBanner = false;
    Redraw redraw = Redraw::Earlier;
    int objectBehindOthers = 0;
    std::vector<engine::Vec2> positions;  // Objects are numbered from 1 in this order.

    int objectCount() const { return static_cast<int>(positions.size()); }
    engine::Vec2 positionOf(int object) const { return positions.at(static_cast<std::size_t>(object - 1)); }
};

inline constexpr int levelCount = 5;

// Levels are numbered from 1.
const LevelSheet& levelSheet(int number);

}  // namespace game
