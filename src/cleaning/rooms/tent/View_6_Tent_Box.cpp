/*
 * Builds a packing task in which each loose tool has a twin picture, its ghost, lying in the
 * hollow where it belongs. Picking a tool up makes the ghosts of the unpacked tools faintly
 * visible, and letting go either sends it back or packs it. The isPacked flags steer this: they
 * decide which ghosts may still change opacity, which drops count and when the task is finished.
 */
#include "cleaning/rooms/tent/View_6_Tent_Box.h"

#include "cleaning/Stacking.h"

using namespace engine;

namespace game {
namespace {

constexpr float jumpTime = 0.5f;

}  // namespace

void View_6_Tent_Box::addContent() {
    place("PA6_Tent_Box_Big.png", {513, 474});
    int number = 0;
    // The callbacks made in addTool keep references to these elements, so the tools must stay
    // where they are in tools_.
    for (BoxTool& tool : tools_) addTool(tool, ++number);
}

void View_6_Tent_Box::addTool(BoxTool& tool, int number) {
    tool.ghost = place(numbered("PA6_Tent_Box_Arranged_Tool_%d.png", number), tool.hollow);
    tool.ghost->setOpacity(0);
    const std::string picture = numbered("PA6_Tent_Box_Pnl_Tool_%d.png", number);
    tool.loose =
        placeMovable({.picture = picture, .jumpsToFinger = true, .comesToFront = true, .grip = {0, 30}}, tool.home);

    // Touching a tool that is packed already still lights up the hollows that are left.
    carry(tool.loose, {
                          .when = [] { return true; },
                          .picked = [this] { showEmptyHollows(ghostOpacity); },
                          .dropped = [this, &tool] { drop(tool); },
                          .returned = [this] { showEmptyHollows(0); },
                      });
}

// A packed tool is put back even over its own hollow, so pack runs at most once for each tool.
void View_6_Tent_Box::drop(BoxTool& tool) {
    tool.isPacked || !lands(*tool.loose, *tool.ghost) ? putBack(*tool.loose) : pack(tool);
}

void View_6_Tent_Box::pack(BoxTool& tool) {
    // Set first, so that showEmptyHollows leaves this ghost alone from now on and the all_of below
    // counts this tool.
    tool.isPacked = true;
    pauseInput(jumpTime);
    hints().Particle(tool.hollow, jumpTime);
    tool.loose->run(sequence(jumpTo(jumpTime, tool.hollow, 50), hideSelf()));
    // The ghost turns solid when the 0.5 s jump ends, just as the loose tool hides itself. The
    // other hollows fade only then.
    tool.ghost->run(sequence(delay(jumpTime), fadeIn(0), call([this] { showEmptyHollows(0); })));
    if (std::ranges::all_of(tools_, &BoxTool::isPacked)) finish(1.0f);
}

void View_6_Tent_Box::showEmptyHollows(int opacity) {
    for (const BoxTool& tool : tools_) {
        if (!tool.isPacked) tool.ghost->setOpacity(opacity);
    }
}

}  // namespace game
