// The can of spray paint that covers scratches, both on the bus and in its close-up.
#pragma once

#include "cleaning/Tools.h"

namespace game::tools {

inline constexpr Tool paintCan{
    .icon = "PA8_Pnl_Tool_2.png",
    .picture = "PA8_Spray_Ani_2.png",
    .anchor = {0.5f, 0},
    .grip = {0, -30},
    .marker = {-30, 90},
    .secondFrame = "PA8_Spray_Ani_3.png",
    .secondsPerFrame = 0.1f,
    .rub = {.sound = sounds::rag, .clearAt = 200},
};

}  // namespace game::tools
