/*
 * Describes the camp as a constant table for Room, which gets it through the constructor. Unlike a
 * plain list of things to clean, it also has a fixed piece of scenery and an animated foreground:
 * three fire frames at 0.2 seconds each, 0.6 for a round. Tasks and scenery come first in
 * backToFront, so dirt and trash lie over them, and the fire comes last, in front of everything
 * else. The twelve leaf places go with twelve variants, and the two moveItems with two arranged
 * places.
 */
#include "cleaning/rooms/tent/View_6_Tent.h"

#include "cleaning/rooms/tent/View_6_Tent_Box.h"
#include "cleaning/rooms/tent/View_6_Tent_Popup.h"

namespace game {
namespace {

using enum Tier;

// clang-format off
const RoomSheet camp{
    .background = "PA6_BG.png",
    .binEntry = {936, 167},
    .trash = {"PA6_Trash_%d.png",
              {{420, 481}, {192, 308}, {403, 286}, {624, 203}, {344, 400}, {590, 472}, {71, 199}, {586, 299},
               {703, 377}, {426, 380}, {361, 214}, {864, 268}, {754, 215}, {259, 200}, {373, 325}, {535, 392},
               {187, 246}, {78, 310}}},
    .moveItems = {"PA6_Move_Trash_%d.png", {{646, 386}, {634, 246}}},
    .arranged = {"PA6_Move_Arranged_%d.png", {{288, 348}, {619, 348}}},
    .slots = {{
        {tools::scissors.withRub({.step = 10, .clearAt = 20}), {"PA6_Tree_Dust_%d.png", {{285, 655}, {796, 580}}}},
        {tools::broom.withRubSound(sounds::rag),
         {"PA6_Leaf_Dust_%d.png",
          {{420, 162}, {582, 230}, {283, 252}, {517, 458}, {853, 304}, {817, 187}, {717, 175}, {531, 174},
           {224, 169}, {261, 260}, {128, 307}, {940, 442}},
          Fit::Interface, {1, 1, 1, 2, 2, 3, 4, 5, 5, 3, 1, 3}}},
        {tools::vacuum, {"PA6_Water_Dust_1.png", {{270, 343}, {522, 368}}}},
        {tools::cobwebBrush, {"PA1_Jali_Dust_%d.png", {{91, 569}, {912, 508}, {816, 632}}, Fit::Plain}},
        {tools::brush, {"PA6_Floor_Dust_%d.png", {{660, 228}, {512, 190}, {381, 349}}}},
    }},
    .tasks = {
        {{"PA6_Box_1.png", {116, 379}}, opens<View_6_Tent_Box>, "PA6_Box_2.png"},
        {{"PA6_Tent_Crack.png", {160, 647}}, opens<View_6_Tent_Popup>},
    },
    .scenery = {{"PA6_Box_3.png", {142, 348}}},
    .foreground = {{.picture = "PA6_Fire_%d.png", .position = {505, 275}, .frames = 3, .secondsPerFrame = 0.2f}},
    .backToFront = {Task2, Task1, Scenery, Dirt5, Dirt1, Dirt3, Dirt4, Dirt2, MoveItems, Trash, Controls, Foreground},
};
// clang-format on

}  // namespace

// The sheet is constant and shared by all rooms of this class, so progress can't be stored in it.
View_6_Tent::View_6_Tent() : Room(camp) {}

}  // namespace game
