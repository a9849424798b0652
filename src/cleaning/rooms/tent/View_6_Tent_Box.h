// Packing the tool box: five tools, each into its own hollow, in any order.
#pragma once

#include <array>

#include "cleaning/TaskPopup.h"

namespace game {

class View_6_Tent_Box : public TaskPopup {
private:
    struct BoxTool {
        engine::Vec2 home;
        engine::Vec2 hollow;
        Movable* loose = nullptr;
        engine::Sprite* ghost = nullptr;  // Faint while a tool is held, and solid once this one is in.
        bool isPacked = false;
    };

    void addContent() override;
    void addTool(BoxTool& tool, int number);
    void drop(BoxTool& tool);
    void pack(BoxTool& tool);
    void showEmptyHollows(int opacity);

    std::array<BoxTool, 5> tools_{{
        {{299, 229}, {368, 469}},
        {{409, 253}, {490, 536}},
        {{507, 250}, {614, 533}},
        {{616, 254}, {508, 416}},
        {{718, 262}, {645, 410}},
    }};
};

}  // namespace game
