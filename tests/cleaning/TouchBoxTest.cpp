// A picture's size is its touch box. These measure, against the drawn pixels of the baked pictures,
// that whatever a finger takes in a room or a task popup is its drawing with a small margin, and that
// what lies on a popup's tray when the popup opens lies on the tray.
#include <png.h>

#include <map>

#include "cleaning/TaskPopup.h"
#include "support/RoomPlayer.h"

using namespace engine;

namespace game {
namespace {

constexpr float mostMargin = 16;  // Clear border on any side of a touch box.
constexpr float fingertip = 50;   // The smaller side of a touch box, where the drawing allows it.
constexpr float overTray = 4;     // How far a thing may reach over the tray's drawn edge.

// The part of a picture that is drawn, in fractions of its size from the bottom left.
Rect drawnShare(const std::string& picture) {
    static std::map<std::string, Rect, std::less<>> known;
    if (const auto found = known.find(picture); found != known.end()) return found->second;

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::string file = std::string(MARBLEWICK_RESOURCES) + "/" + picture;
    if (!png_image_begin_read_from_file(&image, file.c_str())) throw std::runtime_error("cannot read " + file);
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        throw std::runtime_error("cannot decode " + file);

    const auto width = static_cast<std::size_t>(image.width);
    const auto height = static_cast<std::size_t>(image.height);
    std::size_t left = width, right = 0, top = height, bottom = 0;  // Rows count from the top.
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            if (pixels[(y * width + x) * 4 + 3] <= 4) continue;  // As faint as the bake's trimming ignores.
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    if (right == 0) throw std::runtime_error(picture + " draws nothing");
    const auto across = [width](std::size_t x) { return static_cast<float>(x) / static_cast<float>(width); };
    const auto up = [height](std::size_t y) { return 1 - static_cast<float>(y) / static_cast<float>(height); };
    return known[picture] = {across(left), up(bottom), across(right), up(top)};
}

Rect onScreen(const Node& node, Rect share) {
    const Size size = node.size();
    return node.toScreen().bounds(
        {share.left * size.width, share.bottom * size.height, share.right * size.width, share.top * size.height});
}
Rect boxOf(const Sprite& sprite) { return onScreen(sprite, {0, 0, 1, 1}); }
Rect drawingOf(const Sprite& sprite) { return onScreen(sprite, drawnShare(sprite.picture())); }

// How far `outer` reaches beyond `inner` on the left, bottom, right and top.
std::array<float, 4> beyond(const Rect& outer, const Rect& inner) {
    return {inner.left - outer.left, inner.bottom - outer.bottom, outer.right - inner.right, outer.top - inner.top};
}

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
    EXPECT_LE(std::ranges::max(over), overTray) << thing.picture() << " reaches over the tray by " << sides(over);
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
        closePopup();
    }
}

INSTANTIATE_TEST_SUITE_P(FirstFourRooms, TouchBoxes, testing::ValuesIn(rooms));

}  // namespace
}  // namespace game
