/*
 * Plays the tent room: cleaning, then a tool box to pack and a tear to sew, each in its popup. The
 * tear opens only after the box is packed, so tests of the sewing pack the box first. Tools and
 * the ghosts that mark their hollows share the numbers 1 to 5, and a ghost's opacity tells its
 * state: 0 at rest, 180 as a hint while a tool is held, 255 once filled.
 */
#include "support/RoomPlayer.h"

using namespace engine;

namespace game {
namespace {

constexpr auto spool = "PA6_Tent_PnlTool.png";
constexpr auto needle = "PA6_Tent_MoveTool.png";
constexpr Vec2 tear{425, 533};

class Tent : public RoomPlayer {
protected:
    void reachBox() {
        playUpToTasks(6, "tent");
        openTask(0, "View_6_Tent_Box");
    }

    static Sprite& tool(int number) { return sprite(numbered("PA6_Tent_Box_Pnl_Tool_%d.png", number)); }
    static Sprite& ghost(int number) { return sprite(numbered("PA6_Tent_Box_Arranged_Tool_%d.png", number)); }
    static std::array<int, 5> ghostOpacities() {
        return {ghost(1).opacity(), ghost(2).opacity(), ghost(3).opacity(), ghost(4).opacity(), ghost(5).opacity()};
    }
    void carry(int number, int hollow) {
        // The finger stops 30 units short of the hollow in y. Passing two different numbers aims a
        // tool at a wrong hollow.
        drag(centreOf(tool(number)), inPopup(ghost(hollow).position() - Vec2{0, 30}));
    }
    void pack(std::initializer_list<int> numbers) {
        for (const int number : numbers) {
            carry(number, number);
            // A drop that fits switches the input off, and the next tool can be taken only when it
            // is back.
            wait(0.55f);
        }
    }
};

using testing::Each;
using testing::ElementsAre;

TEST_F(Tent, PlaysFromTheChooserToTheEnd) {
    loseTheFirstTouchOfEveryStage();
    keepTheWorkAboveTheTray();
    playUpToTasks(6, "tent");
    tap("PA6_Tent_Crack.png");
    EXPECT_FALSE(taskPopupIsOpen()) << "the tool box comes first";

    openTask(0, "View_6_Tent_Box");
    shot("tent-box-1-empty");
    pack({1, 2});
    down(centreOf(tool(3)));
    move(inPopup({730, 380}));
    wait(1);
    shot("tent-box-2-packing");
    up(windowCentre);
    // Tool 3 was let go away from its hollow, so it is back on the tray and is packed again here.
    pack({3, 4, 5});
    shot("tent-box-3-packed");
    waitForPopupToClose();
    tap("PA6_Box_2.png");
    EXPECT_FALSE(taskPopupIsOpen()) << "the box is packed";

    openTask(1, "View_6_Tent_Popup");
    shot("tent-tear-1-torn");
    drag(centreOf(sprite(spool)), inPopup(tear));
    wait(1.4f);
    shot("tent-tear-2-sewing");
    wait(1.6f);
    shot("tent-tear-3-sewn");
    waitForPopupToClose();
    EXPECT_FALSE(sees("PA6_Tent_Crack.png"));
    wait(0.9f);
    shot("tent-mended");
    expectRoomFinished();
    for (const std::string& frame : series("PA6_Fire_%d.png", 3)) {
        waitUntil([&] { return sees(frame); }, "the fire to show " + frame);
    }
}

TEST_F(Tent, ADeadBranchTakesTwentyFourSnips) {
    enterRoom(6);
    tidy();
    const Sprite& branch = member(sheet().slots[0].dirt, 0);
    const Vec2 finger = fingerFor(0, branch.position());
    pickTool(0);
    // The branch outlasts 23 moves and goes with the 24th. The finger is still down afterwards, so
    // the scissors keep sounding.
    rub(finger, 23);
    EXPECT_TRUE(sees(branch));
    rub(finger, 1);
    EXPECT_FALSE(sees(branch));
    EXPECT_TRUE(isLooping(sounds::scissors));
}

TEST_F(Tent, ToolsArePackedInAnyOrderAndOnlyIntoTheirOwnHollows) {
    reachBox();
    struct Miss {
        int number;
        int hollow;
    };
    for (const auto& [number, hollow] : {Miss{1, 3}, Miss{2, 5}, Miss{3, 1}, Miss{4, 3}, Miss{5, 1}}) {
        SCOPED_TRACE(number);
        const Vec2 home = tool(number).position();
        tap(tool(number));
        carry(number, hollow);
        EXPECT_EQ(tool(number).position(), home);
        EXPECT_THAT(ghostOpacities(), Each(0));
    }

    carry(4, 4);
    EXPECT_FALSE(inputIsOn());
    wait(0.55f);
    EXPECT_FALSE(sees(tool(4)));
    EXPECT_THAT(ghostOpacities(), ElementsAre(0, 0, 0, 255, 0));
    down(centreOf(tool(2)));
    EXPECT_THAT(ghostOpacities(), ElementsAre(180, 180, 180, 255, 180));
    up(windowCentre);

    // Tool 4 is dropped in a second time. That makes five drops but four different tools, so the
    // popup must stay open until tool 2 is in.
    pack({4, 5, 1, 3});
    wait(1);
    ASSERT_TRUE(taskPopupIsOpen()) << "a tool counts once, however often it is dropped in";
    forgetEvents();
    carry(2, 2);
    wait(0.95f);
    EXPECT_THAT(ghostOpacities(), Each(255));
    EXPECT_EQ(timesHeard(sounds::success), 1);
    wait(0.1f);
    EXPECT_FALSE(taskPopupIsOpen());
}

TEST_F(Tent, TheNeedleVanishesAfterAMissAndSewsOnlyOnce) {
    reachBox();
    pack({5, 4, 3, 2, 1});
    waitForPopupToClose();
    openTask(1, "View_6_Tent_Popup");
    down(centreOf(sprite(spool)));
    EXPECT_THAT(centreOf(sprite(needle)), IsNear(centreOf(sprite(spool))));
    // Let go over the spool, far from the tear, the needle disappears instead of staying where it
    // was dropped.
    up(centreOf(sprite(spool)));
    EXPECT_FALSE(sees(needle));

    drag(centreOf(sprite(spool)), inPopup(tear));
    forgetEvents();
    wait(1);
    // Sewing is under way, so a tap on the spool must neither sound nor start a second needle.
    tap(spool);
    EXPECT_EQ(timesHeard(sounds::tap), 0);
    EXPECT_TRUE(sees(needle));
    wait(2.75f);
    EXPECT_FALSE(sees(needle));
    EXPECT_TRUE(sees("PA6_Tent_Doro_13.png"));
    wait(0.1f);
    EXPECT_FALSE(taskPopupIsOpen());
    // A further second after the popup has closed would let any late or repeated stitch be heard,
    // so the count of 12 is final.
    wait(1);
    EXPECT_EQ(timesHeard(sounds::needle), 12);
}

}  // namespace
}  // namespace game
