// How one screen goes to another without knowing its class. The table is filled in routes.cpp.
#pragma once

#include <span>

#include "engine/scene/Director.h"

namespace game {

// Each is named after the class of the screen that it leads to.
enum class Route {
    Splace_Screen,
    MainScreen,
    Main_LevelScreen,
    LoadingScreen,

    LevelScreen,
    View1_BedRoom,
    View2_BathRoom,
    View3_Kitchen,
    View4_Garden,
    View_5_Beach,
    View_6_Tent,
    View_7_Swimming,
    View_8_Bus,

    HO_LevelScreen,
    HO_LoadingScreen,
    HO_PlayArea_1,
    HO_PlayArea_2,
    HO_PlayArea_3,
    HO_PlayArea_4,
    HO_PlayArea_5,
    HO_LevelComplete,
    HO_ShopScreen,

    Tile_LevelScreen,
    Tile_PlayArea,
};

struct RouteEntry {
    Route route;
    const std::type_info& screen;
    engine::Scene (*createScene)();
};

using RouteTable = std::span<const RouteEntry>;

void useRoutes(RouteTable table);

// Each does nothing for a route that the table lacks.
void cutTo(Route route);
void fadeInto(Route route);
void pushWithFade(Route route);

// The values of SelectedLevel that follow those of the rooms, which are 1 to 8.
namespace destination {

inline constexpr int roomChooser = 10;
inline constexpr int hiddenObjectLevels = 11;
inline constexpr int tilePlayArea = 12;

}  // namespace destination

// Sets SelectedLevel and cuts to the loading screen, which fades on to it.
void loadDestination(int selectedLevel);

}  // namespace game
