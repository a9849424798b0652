// The eight rooms of the cleaning mode, each written down here once: the number that leads to it
// (its value of SelectedLevel), the screen that plays it, and where it stands in the room chooser.
// routes.cpp binds each screen to its class, whose sheet says the rest.
#pragma once

#include <algorithm>
#include <array>

#include "app/Routes.h"
#include "engine/Geometry.h"

namespace game {

// Where a room's picture, the area that takes a tap on it, and its play button stand on the room
// chooser's landscape.
struct ChooserPlace {
    engine::Vec2 picture;
    engine::Vec2 hitArea;
    engine::Vec2 playButton;
    float hitAreaScale = 1;
    int pictureZ = 2;
};

struct RoomEntry {
    int number;  // Also in the names of its pictures in the chooser.
    Route route;
    ChooserPlace place;
};

// The chooser adds them in this order. The numbers are not those in the screens' names: 2 is the kitchen.
inline constexpr std::array<RoomEntry, 8> rooms{{
    {1, Route::View1_BedRoom, {{276, 420}, {264, 451}, {279, 484}}},
    {2, Route::View3_Kitchen, {{555, 550}, {547, 627}, {559, 631}}},
    {3, Route::View2_BathRoom, {{852, 402}, {841, 466}, {871, 464}}},
    {4, Route::View4_Garden, {{1222, 247}, {1349, 166}, {1326, 321}}},
    {5, Route::View_5_Beach, {{2563, 389}, {2687, 457}, {2603, 424}}},
    {6, Route::View_6_Tent, {{1820, 453}, {1890, 506}, {1899, 550}, 1.5f}},
    {7, Route::View_7_Swimming, {{2353, 206}, {2225, 138}, {2254, 224}, 1.5f}},
    {8, Route::View_8_Bus, {{1366, 565}, {1242, 620}, {1373, 696}, 1, 1}},
}};

// Null for a number that is no room's.
constexpr const RoomEntry* roomNumbered(int number) {
    const auto* room = std::ranges::find(rooms, number, &RoomEntry::number);
    return room == rooms.end() ? nullptr : room;
}

constexpr const RoomEntry* roomOf(Route route) {
    const auto* room = std::ranges::find(rooms, route, &RoomEntry::route);
    return room == rooms.end() ? nullptr : room;
}

}  // namespace game
