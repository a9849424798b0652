// A finger takes whatever box a picture has, drawn or not, so in the beach, the tent, the pool and the
// bus every picture that can be taken must be its drawing with a thin clear border, and every tool
// that a popup lays out on its tray must lie on the tray, which the popup's pictures leave in sight.
// All are measured on the baked pictures, where the game puts them, in screen units.
#include <algorithm>

#include "support/Drawings.h"
#include "support/RoomPlayer.h"
#include "support/Trays.h"

using namespace engine;

namespace game {
namespace {

constexpr float mostBorder = 16;  // On any side of a drawing.

// The clear border on each side, left, bottom, right and top.
std::array<float, 4> borderOf(const Sprite& sprite) { return beyond(boxOf(sprite), drawingOf(sprite)); }

// How far the drawing reaches beyond the tray's on each side.
std::array<float, 4> overTray(const Sprite& sprite, const Sprite& tray) {
    return beyond(drawingOf(sprite), drawingOf(tray));
}

void expectFitsItsDrawing(const Sprite& sprite) {
    EXPECT_THAT(borderOf(sprite), testing::Each(testing::Le(mostBorder)))
        << sprite.picture() << " has a box larger than its drawing";
}

struct Popup {
    int room;
    std::size_t task;
    std::string_view name;
    std::vector<std::string_view> onTray;
    // Also taken by a finger, but not from the tray: parts of the task itself.
    std::vector<std::string_view> alsoTaken = {};
};

void PrintTo(const Popup& popup, std::ostream* stream) { *stream << popup.name; }

const std::vector<Popup> popups = {
    {5, 0, "View_5_Board_Popup", {"PA5_Board_Pnl_1.png", "PA5_Board_Pnl_2.png", "PA5_Board_Pnl_3.png"}},
    {5, 1, "View_5_Boat_Popup", {"PA5_Boat_PnlTool_1.png"}},
    {6,
     0,
     "View_6_Tent_Box",
     {"PA6_Tent_Box_Pnl_Tool_1.png", "PA6_Tent_Box_Pnl_Tool_2.png", "PA6_Tent_Box_Pnl_Tool_3.png",
      "PA6_Tent_Box_Pnl_Tool_4.png", "PA6_Tent_Box_Pnl_Tool_5.png"}},
    {6, 1, "View_6_Tent_Popup", {"PA6_Tent_PnlTool.png"}},
    {7, 0, "View_7_Tube_Popup", {"PA7_Tube_Pnl_Tool_1.png", "PA7_Tube_Pnl_Tool_2.png", "PA7_Tube_Pnl_Tool_3.png"}},
    {7, 1, "View_7_Speaker_Popup", {"PA7_Speaker_Tool_0.png", "PA7_Speaker_Tool_4.png"}, {"PA7_Speaker_Tool_3.png"}},
    {7,
     2,
     "View_7_Burger_Popup",
     {"PA7_Burger_Tool_1.png", "PA7_Burger_Tool_2.png", "PA7_Burger_Tool_3.png"},
     {"PA7_Burger_Tikki_1.png"}},
    {8, 0, "View_8_Bus_Popup", {"PA8_Bus_PnlTool_1.png", "PA8_Bus_PnlTool_2.png", "PA8_Bus_PnlTool_3.png"}},
    {8, 1, "View_8_Fan_Popup", {"PA8_Fan_PnlTool_1.png", "PA8_Fan_PnlTool_2.png", "PA8_Fan_PnlTool_3.png"}},
    {8, 2, "View_8_Bus_Mirror", {"PA3_UseTool_4.png", "PA7_Tube_Pnl_Tool_1.png", "PA8_Mirror_Tool_3.png"}},
};

class LaterRoomsTouchBoxes : public RoomPlayer, public testing::WithParamInterface<Popup> {};

// The popup is opened straight from the room's table: what is measured is how it starts.
TEST_P(LaterRoomsTouchBoxes, ToolsAreTheirDrawingsAndLieOnTheTray) {
    const Popup& popup = GetParam();
    enterRoom(popup.room);
    sheet().tasks.at(popup.task).openPopup(room());
    step();
    ASSERT_TRUE(isOpen(std::string(popup.name)));
    waitForInput();

    const Sprite& tray = *sprites("Common_Panel.png").back();
    for (const std::string_view picture : popup.onTray) {
        // A tray's icon may show the same picture as the tool that it hands out, parked until then.
        const auto shown = sprites(picture);
        const auto onScreen =
            std::find_if(shown.rbegin(), shown.rend(), [](const Sprite* each) { return !each->isParked(); });
        ASSERT_NE(onScreen, shown.rend()) << picture;
        const Sprite& tool = **onScreen;
        expectFitsItsDrawing(tool);
        EXPECT_THAT(overTray(tool, tray), testing::Each(testing::Le(mostOverTray))) << picture << " is off the tray";
    }
    for (const std::string_view picture : popup.alsoTaken) expectFitsItsDrawing(*sprites(picture).back());
    expectTheTrayInSightAndHoldingWhatLiesOnIt(tray);
}

INSTANTIATE_TEST_SUITE_P(, LaterRoomsTouchBoxes, testing::ValuesIn(popups),
                         [](const auto& info) { return std::string(info.param.name); });

class LaterRoomsItems : public RoomPlayer, public testing::WithParamInterface<int> {
protected:
    // Where boxes overlap the game takes the last thing under the finger, so a box grown to a
    // fingertip must leave its neighbours' middles alone.
    void expectItsMiddleTakesIt(const Sprite& item) {
        const Vec2 home = item.position();
        down(centreOf(item));
        move(centreOf(item) + Vec2{0, 20});
        EXPECT_NE(item.position(), home) << "the middle of " << item.picture() << " takes something else";
        cancel();
        wait(0.5f);
    }
};

TEST_P(LaterRoomsItems, TrashLooseThingsAndTasksAreTheirDrawings) {
    enterRoom(GetParam());
    for (const Family* family : {&sheet().trash, &sheet().moveItems}) {
        for (std::size_t i = 0; i < family->places.size(); ++i) {
            expectFitsItsDrawing(member(*family, i));
            expectItsMiddleTakesIt(member(*family, i));
        }
    }
    for (const Task& task : sheet().tasks) {
        if (!task.object.visible) continue;  // A tap area that shows nothing.
        const auto shown = sprites(task.object.picture);
        const auto object = std::ranges::find_if(shown, [&](const Sprite* each) {
            return each->parent() == &room() && each->position() == task.object.position;
        });
        ASSERT_NE(object, shown.end()) << task.object.picture;
        expectFitsItsDrawing(**object);
    }
}

INSTANTIATE_TEST_SUITE_P(, LaterRoomsItems, testing::Values(5, 6, 7, 8),
                         [](const auto& info) { return "Room" + std::to_string(info.param); });

}  // namespace
}  // namespace game
