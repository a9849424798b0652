// A picture's size is its touch box. These measure, against the drawn pixels of the baked pictures,
// that whatever a finger takes in a room or a task popup is its drawing with a small margin, and that
// what lies on a popup's tray when the popup opens lies on the tray, which its pictures leave in sight.
#include <sstream>

#include "cleaning/TaskPopup.h"
#include "support/Drawings.h"
#include "support/RoomPlayer.h"
#include "support/Trays.h"

using namespace engine;

namespace game {
namespace {

constexpr float mostMargin = 16;  // Clear border on any side of a touch box.
constexpr float fingertip = 50;   // The smaller side of a touch box, where the drawing allows it.

std::string sides(const std::array<float, 4>& amounts) {
    std::ostringstream text;
    text.precision(3);
    text << "left " << amounts[0] << ", bottom " << amounts[1] << ", right " << amounts[2] << ", top " << amounts[3];
    return text.str();
}

// The box holds the drawing with at most `mostMargin` to spare on any side, and is big enough for a
// finger unless the drawing is too small for that margin to make it so.
void expectFits(const Sprite& sprite) {
    const Rect box = boxOf(sprite);
    const Rect drawn = drawingOf(sprite);
    const auto margins = beyond(box, drawn);
    EXPECT_LE(std::ranges::max(margins), mostMargin) << sprite.picture() << " has empty borders of " << sides(margins);
    const float least = std::min(fingertip, std::min(drawn.width(), drawn.height()) + 2 * mostMargin);
    EXPECT_GE(std::min(box.width(), box.height()), least)
        << sprite.picture() << " is " << box.width() << " x " << box.height();
}

void expectOnTray(const Sprite& thing, const Sprite& tray) {
    const auto over = beyond(drawingOf(thing), drawingOf(tray));
    EXPECT_LE(std::ranges::max(over), mostOverTray) << thing.picture() << " reaches over the tray by " << sides(over);
}

struct Popup {
    std::string_view className;
    std::vector<std::string_view> taken;       // What the finger takes from the tray,
    std::vector<std::string_view> lying = {};  // what else lies on it,
    std::vector<std::string_view> board = {};  // and what it takes from the board.
};

struct RoomCase {
    int number;
    std::vector<Popup> popups;  // In the order of the room's tasks.
};

void PrintTo(const RoomCase& room, std::ostream* stream) { *stream << "room " << room.number; }

const std::vector<std::string_view> rottenFruit = {
    "PA3_Fridge_Fruit_Trash_1.png", "PA3_Fridge_Fruit_Trash_2.png", "PA3_Fridge_Fruit_Trash_3.png",
    "PA3_Fridge_Fruit_Trash_4.png", "PA3_Fridge_Fruit_Trash_5.png", "PA3_Fridge_Fruit_Trash_6.png",
};

const RoomCase rooms[] = {
    {1,
     {
         {"View1_Pillow_Popup",
          {"PA1_Clean_Bowl_2.png", "PA1_Pin_Tool_1.png"},
          {"PA1_Dirty_Bowl_1.png"},
          {"PA1_Pillow_Crack_2.png"}},
         {"View1_Sofa_Popup", {"PA1_SP_Clip.png", "PA1_SP_Spring_Tool.png", "PA1_SP_Niddle_Tool.png"}},
         {"View1_Machine_Popup", {}, {}, {"PA1_Machine_Handle_4.png"}},
     }},
    {3,
     {
         {"View2_Mirror_Popup", {"PA2_Mirror_PnlTool_1.png", "PA2_Mirror_PnlTool_2.png", "PA2_Mirror_PnlTool_3.png"}},
         {"View2_Hanger_Popup", {"PA2_Hanger_Pnl_BreakPart.png", "PA2_Hanger_Welding_Machine.png"}},
         {"View2_Toilet_Popup", {"PA2_Toilet_Pnl_1.png", "PA2_Toilet_Pnl_2.png", "PA2_Toilet_Pnl_3.png"}},
     }},
    {2,
     {
         {"View3_Fridge_Popup",
          {"PA3_Fridge_PnlTool_1.png", "PA3_Fridge_PnlTool_2.png", "PA3_Fridge_PnlTool_3.png"},
          {},
          rottenFruit},
         {"View3_Kabat_Popup", {"PA3_Fridge_PnlTool_1.png", "PA3_Kabat_Pnl_2.png"}},
     }},
    {4,
     {
         {"View4_Cage_Popup", {"PA4_Cage_PnlTool_1.png", "PA3_Fridge_PnlTool_1.png", "PA4_Cage_PnlTool_2.png"}},
         {"View4_Chair_Popup", {"PA4_Chair_PanelTool_1.png", "PA4_Chair_PanelTool_2.png", "PA4_Chair_PanelTool_3.png"}},
     }},
};

class TouchBoxes : public RoomPlayer, public testing::WithParamInterface<RoomCase> {
protected:
    // Each popup is opened as its task object opens it, without the tasks before it.
    void openPopup(std::size_t task) {
        sheet().tasks.at(task).openPopup(room());
        waitForInput();
    }
    void closePopup() {
        for (const auto& child : room().children()) {
            if (dynamic_cast<const TaskPopup*>(child.get())) child->removeFromParent();
        }
        step();
    }
    static const Sprite& inPopup(std::string_view picture) {
        for (const Sprite* each : sprites(picture)) {
            if (sees(*each) && dynamic_cast<const TaskPopup*>(each->parent()->parent())) return *each;
        }
        throw std::runtime_error(std::string(picture) + " is not to be seen in the popup");
    }
    static const Sprite& tray() {
        return inPopup(sprites("Common_Panel.png").empty() ? "Common_Panel2.png" : "Common_Panel.png");
    }
};

TEST_P(TouchBoxes, HoldTheirDrawingsAndTheToolsLieOnTheirTrays) {
    const RoomCase& room = GetParam();
    enterRoom(room.number);
    for (const Family* family : {&sheet().trash, &sheet().moveItems}) {
        for (std::size_t i = 0; i < family->places.size(); ++i) expectFits(member(*family, i));
    }
    for (const ToolSlot& slot : sheet().slots) expectFits(sprite(slot.tool.carried.picture));
    for (const Task& task : sheet().tasks) {
        if (task.object.visible) expectFits(sprite(task.object.picture));
    }

    ASSERT_EQ(room.popups.size(), sheet().tasks.size());
    for (std::size_t task = 0; task < room.popups.size(); ++task) {
        const Popup& popup = room.popups[task];
        openPopup(task);
        ASSERT_TRUE(isOpen(std::string(popup.className)));
        for (const std::string_view picture : popup.taken) {
            expectFits(inPopup(picture));
            expectOnTray(inPopup(picture), tray());
        }
        for (const std::string_view picture : popup.lying) expectOnTray(inPopup(picture), tray());
        for (const std::string_view picture : popup.board) expectFits(inPopup(picture));
        if (sees("Common_Panel.png") || sees("Common_Panel2.png")) expectTheTrayInSightAndHoldingWhatLiesOnIt(tray());
        closePopup();
    }
}

INSTANTIATE_TEST_SUITE_P(FirstFourRooms, TouchBoxes, testing::ValuesIn(rooms));

}  // namespace
}  // namespace game
