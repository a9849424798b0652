/*
 * Describes the kitchen as a constant table that Room is built from; the only code is the
 * constructor passing it on. The broom's nine places go with nine variants, so the two lists must
 * stay equally long: the third place, {300, 156}, goes with variant 1 and the fourth, {389, 247},
 * with 3. The five moveItems likewise match five arranged places. Neither task names a second
 * picture, since there is no visible object in the room to swap.
 */
#include "cleaning/rooms/kitchen/View3_Kitchen.h"

#include "cleaning/rooms/kitchen/View3_Fridge_Popup.h"
#include "cleaning/rooms/kitchen/View3_Kabat_Popup.h"

namespace game {
namespace {

using enum Tier;

// clang-format off
const RoomSheet kitchen{
    .background = "PA3_Background.png",
    .binEntry = {925, 165},
    .trash = {"PA3_Trash_%d.png",
              {{105, 179}, {212, 156}, {228, 242}, {334, 259}, {403, 190}, {448, 248}, {557, 186}, {564, 245},
               {636, 269}, {626, 139}, {412, 144}, {754, 152}, {690, 502}, {896, 517}}},
    .moveItems = {"PA3_Move_Trash_%d.png", {{130, 264}, {560, 559}, {822, 208}, {718, 266}, {295, 215}}},
    .arranged = {"PA3_Move_Arranged_%d.png", {{142, 676}, {983, 520}, {458, 564}, {389, 560}, {329, 562}}},
    .slots = {{
        {tools::towel,
         {"PA3_Towel_Dust_%d.png",
          {{698, 388}, {286, 463}, {92, 568}, {633, 398}, {82, 625}, {427, 396}, {109, 437}, {700, 455}, {692, 221},
           {781, 140}}}},
        {tools::broom,
         {.pattern = "PA3_Leaf_%d.png",
          .places = {{143, 140}, {162, 214}, {300, 156}, {389, 247}, {503, 128}, {608, 245}, {687, 173}, {773, 238},
                     {892, 204}},
          .variants = {1, 1, 1, 3, 3, 2, 2, 2, 2}}},
        {tools::vacuum, {"PA3_Water_Dust_%d.png", {{919, 158}, {855, 257}}}},
        {tools::spray,
         {"PA3_Wall_Dust_%d.png", {{196, 647}, {344, 607}, {899, 635}, {913, 661}, {663, 630}}, Fit::Plain}},
        {tools::brush, {"PA3_FloorDust_%d.png", {{489, 179}, {455, 126}, {512, 187}}}},
    }},
    // The fridge and the cupboard are part of the background; these pictures only size their tap areas.
    .tasks = {
        {{.picture = "PA2_Mirror_1.png", .position = {108, 431}, .visible = false}, opens<View3_Fridge_Popup>},
        {{.picture = "PA2_Towel_Crack_2.png", .position = {448, 344}, .visible = false}, opens<View3_Kabat_Popup>},
    },
    .backToFront = {Dirt5, Dirt1, Dirt3, Dirt4, Dirt2, Trash, MoveItems, Controls, Task2, Task1},
};
// clang-format on

}  // namespace

// The table has static storage, so it outlives each room made from it, and rooms made one after
// another start from the same unchanged data. Anything that changes during play has to be kept
// outside it.
View3_Kitchen::View3_Kitchen() : Room(kitchen) {}

}  // namespace game
