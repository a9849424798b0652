/*
 * Describes the bathroom as one constant sheet, which the constructor hands to Room. Position
 * matters in its lists: the five slots go to the panel's icon places in the order given, towel
 * first and brush last. The broom's slot has nine pieces of floor dust and the sheet names nine
 * sweepings, so the dustpan shows the same picture for each piece and does not fall back on the
 * dust's own.
 */
#include "cleaning/rooms/bathroom/View2_BathRoom.h"

#include "cleaning/rooms/bathroom/View2_Hanger_Popup.h"
#include "cleaning/rooms/bathroom/View2_Mirror_Popup.h"
#include "cleaning/rooms/bathroom/View2_Toilet_Popup.h"

namespace game {
namespace {

using enum Tier;

// clang-format off
const RoomSheet bathroom{
    .background = "PA2_BG.png",
    .binEntry = {918, 156},
    .trash = {"PA2_Trash_%d.png",
              {{205, 305}, {275, 263}, {280, 163}, {367, 253}, {514, 144}, {610, 259}, {643, 151}, {750, 180},
               {685, 278}, {826, 258}}},
    .moveItems = {"PA2_Move_Trash_%d.png", {{181, 341}, {649, 196}, {218, 220}, {380, 407}, {480, 212}}},
    .arranged = {"PA2_Move_Arranged_%d.png", {{259, 410}, {498, 334}, {594, 568}, {379, 409}, {691, 614}}},
    .slots = {{
        {tools::towel, {"PA2_Towel_Dust_%d.png", {{799, 337}, {412, 445}, {341, 452}, {382, 346}}}},
        {tools::broom,
         {"PA2_Floor_Dust_%d.png",
          {{403, 180}, {315, 118}, {544, 252}, {353, 241}, {431, 263}, {689, 127}, {594, 178}, {688, 242},
           {789, 132}},
          Fit::Interface, {2, 2, 2, 1, 1, 1, 1, 1, 1}}},
        {tools::vacuum, {"PA2_Water_Dust_%d.png", {{762, 305}}}},
        {tools::cobwebBrush, {"PA1_Jali_Dust_%d.png", {{875, 677}, {524, 652}, {264, 625}}}},
        {tools::brush,
         {"PA2_Wall_Dust_%d.png", {{512, 625}, {177, 155}, {473, 186}, {661, 210}, {148, 301}}, Fit::Plain}},
    }},
    .sweepings = std::vector<std::string>(9, "PA1_Floor_Dust.png"),
    .tasks = {
        {{"PA2_Mirror_1.png", {383, 587}}, opens<View2_Mirror_Popup>, "PA2_Mirror_2.png"},
        {{"PA2_Towel_Crack_2.png", {488, 554}}, opens<View2_Hanger_Popup>, "PA2_Towel_Crack_1.png"},
        // The toilet is part of the background.
        {{.picture = "MoveDummy.png", .position = {151, 455}, .scale = 4, .visible = false},
         opens<View2_Toilet_Popup>},
    },
    .backToFront = {Dirt1, Dirt3, Dirt5, Dirt2, Trash, MoveItems, Dirt4, Controls, Task2, Task3, Task1},
};
// clang-format on

}  // namespace

// The sheet lives at namespace scope, so references and tool pointers into it outlast the room. It
// is filled at program start, so no room may be constructed during another file's static
// initialisation.
View2_BathRoom::View2_BathRoom() : Room(bathroom) {}

}  // namespace game
