/*
 * Describes the bedroom as one constant table and hands it to Room, so there is no behaviour of
 * its own here. Each slot pairs a tool with the pictures and places of the dirt it is for, and
 * each task pairs an object with the popup it opens. The order in backToFront matters: the fourth
 * dirt tier, for instance, comes after the movable items, while the other dirt tiers come before
 * them.
 */
#include "cleaning/rooms/bedroom/View1_BedRoom.h"

#include "cleaning/rooms/bedroom/View1_Machine_Popup.h"
#include "cleaning/rooms/bedroom/View1_Pillow_Popup.h"
#include "cleaning/rooms/bedroom/View1_Sofa_Popup.h"

namespace game {
namespace {

using enum Tier;

// clang-format off
const RoomSheet bedroom{
    .background = "PA1_BG.png",
    .binEntry = {917, 170},
    .trash = {"PA1_Trash_Item_%d.png",
              {{473, 131}, {394, 205}, {501, 247}, {672, 368}, {741, 187}, {358, 392}, {617, 151}, {275, 242},
               {528, 374}, {703, 247}, {455, 386}}},
    .moveItems = {"PA1_Move_Trash_%d.png", {{129, 284}, {763, 134}, {635, 228}, {809, 511}, {826, 640}}},
    .arranged = {"PA1_Move_Arranged_%d.png", {{224, 598}, {138, 605}, {960, 452}, {809, 505}, {812, 642}}},
    .slots = {{
        {tools::towel, {"PA1_Sofa_Dust_%d.png", {{581, 442}, {441, 436}, {517, 358}}}},
        {tools::broom,
         {"PA1_Floor_Dust.png",
          {{209, 205}, {215, 143}, {309, 119}, {401, 128}, {379, 228}, {540, 179}, {904, 205}, {688, 131},
           {580, 246}}}},
        {tools::vacuum.withRubSound(sounds::vacuum, 0.5f),
         {"PA1_Vaccume_Dust_%d.png", {{807, 230}, {208, 286}, {180, 210}}}},
        {tools::cobwebBrush, {"PA1_Jali_Dust_%d.png", {{937, 589}, {174, 552}, {274, 672}}}},
        {tools::brush,
         {"PA1_Wall_Dust_%d.png", {{940, 686}, {491, 616}, {906, 493}, {909, 151}, {415, 187}, {233, 130}},
          Fit::Plain}},
    }},
    .tasks = {
        {{"PA1_Pillow_Dust.png", {607, 398}}, opens<View1_Pillow_Popup>},
        {{"PA1_Sofa_Spring.png", {482, 323}}, opens<View1_Sofa_Popup>},
        {{"PA1_Crack_1.png", {511, 208}}, opens<View1_Machine_Popup>},
    },
    .backToFront = {Dirt1, Dirt3, Dirt5, Dirt2, Trash, MoveItems, Dirt4, Controls, Task2, Task1, Task3},
};
// clang-format on

}  // namespace

// The sheet is a constant of this file, so a change of places, tools or layers is an edit to the
// table and needs no code here.
View1_BedRoom::View1_BedRoom() : Room(bedroom) {}

}  // namespace game
