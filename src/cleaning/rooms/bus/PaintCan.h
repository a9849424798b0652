// The can of spray paint that covers scratches, both on the bus and in its close-up.
#pragma once

#include "cleaning/Tools.h"

namespace game::tools {

inline constexpr Tool paintCan{
    .carried = {.picture = "PA8_Pnl_Tool_2.png",
                .heldPicture = "PA8_Spray_Ani_2.png",
                .sound = sounds::none,
                .grip = {0, -30},
                .marker = {-30, 90}},
    .anchor = {0.5f, 0},
    .secondFrame = "PA8_Spray_Ani_3.png",
    .secondsPerFrame = 0.1f,
    .rub = {.sound = sounds::rag, .clearAt = 200},
};

}  // namespace game::tools
