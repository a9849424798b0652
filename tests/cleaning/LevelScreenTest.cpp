// The room chooser, and the table of rooms that it is laid out from.
#include "app/Rooms.h"
#include "routes.h"
#include "support/RoomPlayer.h"

using namespace engine;

namespace game {
namespace {

using RoomChooser = RoomPlayer;

std::string screenOf(Route route) {
    return classNameOf(std::ranges::find(allRoutes(), route, &RouteEntry::route)->screen);
}

TEST_F(RoomChooser, EachPlaceOpensItsRoom) {
    for (const RoomEntry& entry : rooms) {
        SCOPED_TRACE(entry.number);
        enterRoom(entry.number);
        EXPECT_EQ(shared.SelectedLevel, entry.number);
        EXPECT_EQ(scene(), screenOf(entry.route));
    }
}

}  // namespace
}  // namespace game
