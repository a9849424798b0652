// The cleaning tools that the rooms' panels are made up from.
#pragma once

#include "cleaning/Carried.h"
#include "cleaning/Rubbing.h"

namespace game {

struct Tool {
    Carried carried;  // It rests as the panel's icon, and shows its held picture in the hand.
    engine::Vec2 anchor{0.5f, 0.5f};
    float scale = 1;

    float wobble = 0;                   // Degrees to each side.
    std::string_view secondFrame = {};  // Alternates with the held picture.
    float secondsPerFrame = 0;
    bool hasMist = false;
    bool hasDustpan = false;

    RubRule rub = {};
    std::string_view heldSound = {};  // Loops for as long as the tool is held.

    // Adds the tool as it is in the hand, parked, with its animation running.
    engine::Sprite* addTo(engine::Node& parent, engine::Vec2 fit) const;
    // Stops whatever the tool was doing, and starts its own animation afresh.
    void animate(engine::Sprite& sprite) const;

    // The same tool with one thing changed, for a room that differs.
    constexpr Tool withRub(RubRule rule) const {
        Tool tool = *this;
        tool.rub = rule;
        return tool;
    }
    constexpr Tool withRubSound(std::string_view sound, float interval = 0.5f) const {
        return withRub({sound, interval, rub.step, rub.clearAt});
    }
    constexpr Tool withHeldSound(std::string_view sound) const {
        Tool tool = *this;
        tool.heldSound = sound;
        return tool;
    }
};

namespace tools {

inline constexpr Tool towel{
    .carried = {.picture = "PA1_Panel_Tool_1.png",
                .heldPicture = "PA1_Use_Tool_1.png",
                .sound = sounds::none,
                .grip = {0, -30},
                .marker = {0, 105}},
    .anchor = {0.5f, 0},
    .rub = {sounds::towel},
};

inline constexpr Tool broom{
    .carried = {.picture = "PA1_Panel_Tool_2.png",
                .heldPicture = "PA1_Use_Tool_2.png",
                .sound = sounds::none,
                .grip = {0, -30},
                .marker = {-30, -90}},
    .scale = 0.8f,
    .wobble = 5,
    .hasDustpan = true,
    .rub = {.sound = sounds::sweep, .step = 100, .clearAt = 200},
};

inline constexpr Tool vacuum{
    .carried = {.picture = "PA1_Panel_Tool_3.png",
                .heldPicture = "PA1_Use_Tool_3.png",
                .sound = sounds::none,
                .marker = {-30, -90}},
    .secondFrame = "PA1_Vaccume_2.png",
    .secondsPerFrame = 0.4f,
    .rub = {sounds::vacuum, 1.28f},
};

inline constexpr Tool cobwebBrush{
    .carried = {.picture = "PA1_Panel_Tool_4.png",
                .heldPicture = "PA1_Use_Tool_4.png",
                .sound = sounds::none,
                .marker = {-65, 105}},
    .anchor = {1, 0},
    .wobble = 10,
    .heldSound = sounds::cobweb,
};

inline constexpr Tool brush{
    .carried = {.picture = "PA1_Panel_Tool_5.png",
                .heldPicture = "PA1_Use_Tool_5.png",
                .sound = sounds::none,
                .marker = {10, -100}},
    .wobble = 10,
    .rub = {sounds::brush},
};

inline constexpr Tool spray{
    .carried = {.picture = "PA3_PnlTool_4.png",
                .heldPicture = "PA3_UseTool_4.png",
                .sound = sounds::none,
                .marker = {40, 135}},
    .anchor = {0.5f, 0},
    .hasMist = true,
    .heldSound = sounds::spray,
};

inline constexpr Tool scissors{
    .carried = {.picture = "PA4_PnlTool_4_1.png",
                .heldPicture = "PA4_UseTool_4_1.png",
                .sound = sounds::none,
                .grip = {0, -70},
                .marker = {0, 200}},
    .anchor = {0.5f, 0},
    .secondFrame = "PA4_UseTool_4_2.png",
    .secondsPerFrame = 0.2f,
    .rub = {.step = 20, .clearAt = 20},
    .heldSound = sounds::scissors,
};

}  // namespace tools
}  // namespace game
