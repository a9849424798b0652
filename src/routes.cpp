// The one file that knows every screen.
#include "routes.h"

#include "app/Rooms.h"
#include "cleaning/LevelScreen.h"
#include "cleaning/rooms/bathroom/View2_BathRoom.h"
#include "cleaning/rooms/beach/View_5_Beach.h"
#include "cleaning/rooms/bedroom/View1_BedRoom.h"
#include "cleaning/rooms/bus/View_8_Bus.h"
#include "cleaning/rooms/garden/View4_Garden.h"
#include "cleaning/rooms/kitchen/View3_Kitchen.h"
#include "cleaning/rooms/swimming/View_7_Swimming.h"
#include "cleaning/rooms/tent/View_6_Tent.h"
#include "hidden_object/HO_LevelComplete.h"
#include "hidden_object/HO_LevelScreen.h"
#include "hidden_object/HO_LoadingScreen.h"
#include "hidden_object/HO_PlayAreas.h"
#include "hidden_object/HO_ShopScreen.h"
#include "shell/LoadingScreen.h"
#include "shell/MainScreen.h"
#include "shell/Main_LevelScreen.h"
#include "shell/Splace_Screen.h"
#include "tile/Tile_LevelScreen.h"
#include "tile/Tile_PlayArea.h"

namespace game {
namespace {

// Ties a route to its screen class. The entry holds `createScene<T>` as a function, not a finished
// scene, so building the table constructs no screen.
template <class T>
constexpr RouteEntry to(Route route) {
    return {route, typeid(T), Screen::createScene<T>};
}

// Builds a test for one room: does any entry of the table carry its route? Only the route is
// compared, and the search goes through the whole table if it must, so the order of the entries
// does not matter to it.
constexpr auto hasScreenIn(RouteTable table) {
    return [table](const RoomEntry& room) {
        return std::ranges::find(table, room.route, &RouteEntry::route) != table.end();
    };
}

}  // namespace

RouteTable allRoutes() {
    // Static storage keeps the array in existence after the function returns, and `constexpr` lets
    // the check below read it while compiling. A new screen needs its header included above and a
    // row here.
    static constexpr RouteEntry table[] = {
        to<Splace_Screen>(Route::Splace_Screen),
        to<MainScreen>(Route::MainScreen),
        to<Main_LevelScreen>(Route::Main_LevelScreen),
        to<LoadingScreen>(Route::LoadingScreen),

        // Cleaning.
        to<LevelScreen>(Route::LevelScreen),
        to<View1_BedRoom>(Route::View1_BedRoom),
        to<View3_Kitchen>(Route::View3_Kitchen),
        to<View2_BathRoom>(Route::View2_BathRoom),
        to<View4_Garden>(Route::View4_Garden),
        to<View_5_Beach>(Route::View_5_Beach),
        to<View_6_Tent>(Route::View_6_Tent),
        to<View_7_Swimming>(Route::View_7_Swimming),
        to<View_8_Bus>(Route::View_8_Bus),

        // Hidden objects.
        to<HO_LevelScreen>(Route::HO_LevelScreen),
        to<HO_LoadingScreen>(Route::HO_LoadingScreen),
        to<HO_PlayArea_1>(Route::HO_PlayArea_1),
        to<HO_PlayArea_2>(Route::HO_PlayArea_2),
        to<HO_PlayArea_3>(Route::HO_PlayArea_3),
        to<HO_PlayArea_4>(Route::HO_PlayArea_4),
        to<HO_PlayArea_5>(Route::HO_PlayArea_5),
        to<HO_LevelComplete>(Route::HO_LevelComplete),
        to<HO_ShopScreen>(Route::HO_ShopScreen),

        // Tiles.
        to<Tile_LevelScreen>(Route::Tile_LevelScreen),
        to<Tile_PlayArea>(Route::Tile_PlayArea),
    };
    // `LoadingScreen` fades to whatever route the selected room carries, so a room without a row
    // would lead to a route with no screen. The check goes from rooms to rows: it stops the build
    // for a room left out, but says nothing about routes that no room uses.
    static_assert(std::ranges::all_of(rooms, hasScreenIn(table)), "every room has its screen here");
    return table;
}

}  // namespace game
