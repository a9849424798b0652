// A group of buttons that are placed, shown and hidden together.
#pragma once

#include "engine/widgets/Button.h"

namespace engine {

class Menu : public Node {
public:
    explicit Menu(Vec2 position = {}) { setPosition(position); }

    Button* addItem(std::string_view picture, Vec2 position, std::function<void()> action = {}) {
        return add<Button>(picture, position, std::move(action));
    }
};

}  // namespace engine
