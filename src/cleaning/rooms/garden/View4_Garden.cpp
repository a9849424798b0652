/*
 * Describes the garden as one constant table and hands it to Room, so the class adds no behaviour
 * of its own. The table ties places to pictures, tools to the dirt they clear, and two tasks to
 * the popups that opens<> creates, which is why both popup headers are needed here. Lists that
 * belong together must grow together: five moveItems and five arranged places, twelve leaf places
 * and twelve variants, three sweepings and three moreSweepingPlaces.
 */
#include "cleaning/rooms/garden/View4_Garden.h"

#include "cleaning/rooms/garden/View4_Cage_Popup.h"
#include "cleaning/rooms/garden/View4_Chair_Popup.h"

namespace game {
namespace {

using enum Tier;

// clang-format off
const RoomSheet garden{
    .background = "PlayArea4_BG.png",
    .binEntry = {883, 160},
    .trash = {"PA4_Trash_%d.png",
              {{320, 340}, {102, 503}, {48, 482}, {314, 461}, {295, 292}, {89, 187}, {434, 324}, {823, 296},
               {195, 344}, {543, 354}}},
    .moveItems = {"PA4_Move_Trash_%d.png", {{280, 198}, {424, 198}, {584, 264}, {656, 372}, {749, 196}}},
    .arranged = {"PA4_Move_Arranged_%d.png", {{42, 317}, {57, 556}, {949, 362}, {114, 396}, {198, 522}}},
    .slots = {{
        {tools::towel, {"PA4_Towel_Dust_%d.png", {{724, 432}, {439, 475}}}},
        {tools::broom.withRubSound(sounds::brush),
         {"PA4_Leaf_%d.png",
          {{426, 380}, {52, 246}, {995, 335}, {174, 204}, {356, 242}, {674, 253}, {612, 340}, {499, 282},
           {98, 311}, {526, 173}, {657, 196}, {988, 216}},
          Fit::Interface, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}}},
        {tools::vacuum, {"PA4_Water_Dust_%d.png", {{779, 348}, {198, 312}}}},
        {tools::scissors,
         {"PA4_Tree_%d.png",
          {{600, 500}, {690, 502}, {827, 504}, {905, 503}, {572, 314}, {704, 313}, {897, 286}, {582, 223},
           {489, 268}, {202, 163}},
          Fit::Plain, {1, 1, 1, 1, 2, 2, 2, 2, 2, 2}}},
        {tools::brush, {"PA4_Floor_Dust_%d.png", {{261, 224}, {480, 200}, {873, 258}, {770, 162}}}},
    }},
    .sweepings = std::vector<std::string>(3, "PA4_Leaf_2.png"),
    .moreSweepingPlaces = {{77, 60}, {54, 70}, {62, 54}},
    .tasks = {
        {{"PA4_Cage_1.png", {434, 593}}, opens<View4_Cage_Popup>, "PA4_Cage_2.png"},
        {{"PA4_Chair_Main_1.png", {305, 469}}, opens<View4_Chair_Popup>, "PA4_Chair_Main_2.png"},
    },
    .backToFront = {Dirt5, Dirt1, Dirt3, Dirt4, Dirt2, MoveItems, Trash, Controls, Task2, Task1},
};
// clang-format on

}  // namespace

// The sheet holds a vector of strings, so it is built during static initialization. A garden
// constructed from another file's static initializer could find it not yet built.
View4_Garden::View4_Garden() : Room(garden) {}

}  // namespace game
