/*
 * Supplies the bus room's contents as a constant table that Room is built from. Its slots adapt
 * shared tools where needed: the spray, for example, is given no sound while held and a brush
 * sound while rubbing. The tasks show three ways to offer a popup: an object with a companion
 * picture, an invisible object that only provides a touch area, and a picture drawn at half size.
 * The task tiers come first in backToFront, so dirt, movable items and trash lie in front of them.
 */
#include "cleaning/rooms/bus/View_8_Bus.h"

#include "cleaning/rooms/bus/PaintCan.h"
#include "cleaning/rooms/bus/View_8_Bus_Mirror.h"
#include "cleaning/rooms/bus/View_8_Bus_Popup.h"
#include "cleaning/rooms/bus/View_8_Fan_Popup.h"

namespace game {
namespace {

using enum Tier;

// clang-format off
const RoomSheet bus{
    .background = "PA8_View_BG.png",
    .binEntry = {937, 160},
    .trash = {"PA8_Trash_%d.png",
              {{60, 265}, {29, 197}, {114, 184}, {121, 249}, {180, 227}, {249, 221}, {303, 218}, {343, 140},
               {379, 202}, {441, 206}, {475, 167}, {633, 355}, {663, 435}, {781, 450}, {835, 114}, {751, 51},
               {952, 345}}},
    .moveItems = {"PA8_Move_Trash_%d.png", {{674, 658}, {788, 187}, {920, 151}}},
    .arranged = {"PA8_Move_Arranged_%d.png", {{672, 660}, {792, 187}, {702, 223}}},
    .slots = {{
        {tools::towel,
         {"PA8_Towel_Dust_%d.png",
          {{334, 339}, {331, 287}, {446, 418}, {746, 372}, {299, 286}, {814, 340}, {669, 534}, {256, 517},
           {186, 502}, {134, 494}, {341, 528}, {596, 348}}}},
        {tools::paintCan, {"PA8_Welding_Dust_%d.png", {{494, 362}}}},
        {tools::vacuum, {"PA8_Water_Dust_%d.png", {{191, 150}}}},
        {tools::cobwebBrush, {"PA8_Jali_Dust_%d.png", {{551, 643}, {578, 398}, {751, 507}}, Fit::Plain}},
        {tools::spray.withHeldSound(sounds::none).withRubSound(sounds::brush),
         {"PA8_Spray_Dust_%d.png", {{687, 330}, {845, 408}, {253, 385}, {834, 127}}}},
    }},
    .tasks = {
        {.object = {"PA8_Crack_1.png", {505, 681}},
         .openPopup = opens<View_8_Bus_Popup>, .companion = Prop{"PA8_Crack_2.png", {631, 692}}},
        // The fan is in the background; this picture only lends its box to the tap.
        {{.picture = "PA8_Mirror_Tool_3.png", .position = {811, 345}, .visible = false}, opens<View_8_Fan_Popup>},
        {{.picture = "PA8_Mirror_Crack.png", .position = {640, 532}, .scale = 0.5f}, opens<View_8_Bus_Mirror>},
    },
    .backToFront = {Task1, Task2, Task3, Dirt2, Dirt1, Dirt5, Dirt3, Dirt4, MoveItems, Trash, Controls},
};
// clang-format on

}  // namespace

// All that sets this room apart is in the table; the paint can in it is also the base for the one
// in the close-up.
View_8_Bus::View_8_Bus() : Room(bus) {}

}  // namespace game
