/*
 * Describes the swimming pool as a constant table for Room, with three tasks that each open their
 * own popup. The tasks differ in what they set: the tube names a second picture, the speaker does
 * not, and the burger has an invisible object with sparkles off. The order in backToFront puts
 * Task3 last, so the burger's tap area is in front of the other tiers. The five moveItems need
 * their five arranged places, in lists of equal length. The scissors' pattern has no number in it,
 * so its four places share one picture.
 */
#include "cleaning/rooms/swimming/View_7_Swimming.h"

#include "cleaning/rooms/swimming/View_7_Burger_Popup.h"
#include "cleaning/rooms/swimming/View_7_Speaker_Popup.h"
#include "cleaning/rooms/swimming/View_7_Tube_Popup.h"

namespace game {
namespace {

using enum Tier;

// clang-format off
const RoomSheet swimmingPool{
    .background = "PA7_PlayArea_BG.png",
    .binEntry = {920, 171},
    .trash = {"PA7_Trash_%d.png",
              {{589, 481}, {448, 486}, {455, 637}, {480, 530}, {385, 504}, {973, 359}, {46, 382}, {592, 548},
               {514, 492}, {106, 209}, {379, 545}, {48, 447}, {536, 397}, {174, 402}, {629, 264}, {601, 383},
               {284, 534}, {764, 481}, {940, 422}, {466, 328}}},
    .moveItems = {"PA7_Move_Trash_%d.png", {{224, 577}, {319, 558}, {994, 478}, {393, 365}, {772, 353}}, Fit::Plain},
    .arranged = {"PA7_Move_Arranged_%d.png", {{157, 551}, {181, 571}, {833, 582}, {983, 390}, {527, 531}}, Fit::Plain},
    .slots = {{
        {tools::towel,
         {"PA7_Towel_Dust_%d.png", {{882, 512}, {147, 501}, {957, 584}, {92, 523}, {447, 590}, {513, 307}},
          Fit::Plain}},
        {tools::broom.withRubSound(sounds::brush),
         {"PA7_Water_Leaf_Dust_%d.png",
          {{824, 386}, {722, 331}, {524, 234}, {450, 233}, {284, 390}, {352, 233}, {409, 293}, {292, 314},
           {212, 330}, {568, 295}, {717, 236}, {841, 238}, {434, 393}},
          Fit::Plain}},
        {tools::cobwebBrush.withHeldSound(sounds::none),
         {"PA7_Jali_Dust_%d.png", {{887, 672}, {870, 586}, {92, 671}}, Fit::Plain}},
        {tools::scissors, {"PA7_Vel_Dust_1.png", {{511, 634}, {573, 634}, {632, 634}, {699, 633}}, Fit::Plain}},
        {tools::brush,
         {"PA7_Floor_Dust_%d.png", {{615, 648}, {948, 361}, {196, 653}, {61, 378}, {426, 496}, {555, 495}},
          Fit::Plain}},
    }},
    .tasks = {
        {{"PA7_Move_Trash_6.png", {177, 242}, Fit::Interface}, opens<View_7_Tube_Popup>, "PA7_Move_Trash_62.png"},
        {{"PA7_Speaker_Dust.png", {378, 636}, Fit::Interface}, opens<View_7_Speaker_Popup>},
        // The stove is in the background; this picture only lends its box to the tap.
        {.object = {.picture = "PA8_Mirror_Crack.png", .position = {890, 553}, .fit = Fit::Interface, .visible = false},
         .openPopup = opens<View_7_Burger_Popup>, .sparkles = false},
    },
    .backToFront = {Dirt5, Dirt1, Dirt3, Dirt4, Dirt2, MoveItems, Trash, Controls, Task2, Task1, Task3},
};
// clang-format on

}  // namespace

// Only the sheet is passed. A further task therefore means a new entry there, the include for its
// popup, since opens<> is given the class, and a tier for it in backToFront.
View_7_Swimming::View_7_Swimming() : Room(swimmingPool) {}

}  // namespace game
