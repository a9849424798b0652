/*
 * Describes the beach as one constant sheet, which the constructor hands to Room. The broom keeps
 * its step of 100 and its clearing value of 200, but gets another rubbing sound. Twelve leaves
 * share nine places in the dustpan: the first three show the sweepings named here, the next six
 * their own pictures, and the last three are swept up unseen.
 */
#include "cleaning/rooms/beach/View_5_Beach.h"

#include "cleaning/rooms/beach/View_5_Board_Popup.h"
#include "cleaning/rooms/beach/View_5_Boat_Popup.h"

namespace game {
namespace {

using enum Tier;

// clang-format off
const RoomSheet beach{
    .background = "PA5_BG.png",
    .binEntry = {935, 140},
    .trash = {"PA5_Trash_%d.png",
              {{806, 635}, {803, 420}, {357, 212}, {638, 444}, {453, 347}, {525, 359}, {695, 371}, {598, 370},
               {390, 289}, {265, 260}, {266, 184}, {599, 192}, {163, 216}, {397, 493}, {540, 299}, {114, 298}}},
    .moveItems = {"PA5_Move_Trash_%d.png", {{838, 343}, {693, 428}, {221, 335}}},
    .arranged = {"PA5_Move_Arranged_%d.png", {{851, 515}, {662, 281}, {282, 338}}},
    .slots = {{
        {tools::towel, {"PA5_Towel_Dust_%d.png", {{827, 575}, {946, 478}, {259, 487}, {996, 372}}}},
        {tools::broom.withRubSound(sounds::rag),
         {"PA5_Leaf_%d.png",
          {{465, 409}, {553, 443}, {81, 204}, {396, 157}, {552, 244}, {762, 257}, {721, 316}, {692, 211},
           {736, 394}, {356, 401}, {192, 265}, {321, 278}},
          Fit::Interface, {1, 1, 1, 2, 2, 3, 4, 5, 5, 6, 6, 3}}},
        {tools::vacuum, {"PA5_Water_Dust_%d.png", {{170, 474}, {814, 355}, {835, 332}, {883, 280}}}},
        {tools::cobwebBrush, {"PA5_Jali_Dust_%d.png", {{927, 649}, {778, 504}, {696, 539}}, Fit::Plain}},
        {tools::brush, {"PA5_Floor_Dust_%d.png", {{186, 215}, {325, 330}, {756, 160}, {502, 415}, {702, 320}}}},
    }},
    .sweepings = {"PA4_Leaf_2.png", "PA4_Leaf_2.png", "PA4_Leaf_2.png"},
    .tasks = {
        {{"PA5_Board_1.png", {80, 362}}, opens<View_5_Board_Popup>, "PA5_Board_2.png"},
        {{"PA5_Boat_1.png", {220, 482}}, opens<View_5_Boat_Popup>, "PA5_Boat_2.png"},
    },
    .scenery = {{"PA5_Chair.png", {909, 310}}},
    .backToFront = {Scenery, Task2, Task1, Dirt5, Dirt1, Dirt3, Dirt4, Dirt2, MoveItems, Trash, Controls},
};
// clang-format on

}  // namespace

// The room gets the sheet by name and adds nothing of its own, so a change to the beach's contents
// belongs in the sheet. Reordering the leaves also changes which of them show in the dustpan.
View_5_Beach::View_5_Beach() : Room(beach) {}

}  // namespace game
