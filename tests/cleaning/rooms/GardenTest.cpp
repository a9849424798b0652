/*
 * Plays the garden room through RoomPlayer: cleaning first, then mending a cage and a chair in two
 * popups. The helpers build on each other, because the chair's popup is reached by doing the whole
 * cage, so a change in the cage's steps also upsets the chair's tests. The finger's positions are
 * worked out from the place to treat and the tool's reach. One test plays the room from end to
 * end, while the others stop partway to check refusals, misses, sounds and timing.
 */
#include "support/RoomPlayer.h"

using namespace engine;

namespace game {
namespace {

constexpr Vec2 beyondTheBoard{100, 470};

constexpr auto spray = "PA4_Cage_PnlTool_1.png";
constexpr auto towel = "PA3_Fridge_PnlTool_1.png";
constexpr auto welder = "PA4_Cage_PnlTool_2.png";
constexpr Vec2 cageCrack{521, 362};
constexpr std::array<Vec2, 3> foam{{{508, 522}, {473, 464}, {513, 427}}};

constexpr auto brush = "PA4_Chair_PanelTool_1.png";
constexpr auto saw = "PA4_Chair_PanelTool_2.png";
constexpr auto leg = "PA4_Chair_PanelTool_3.png";
constexpr Vec2 stump{527, 368};
constexpr std::array<Vec2, 2> stains{{{527, 550}, {493, 474}}};

// From the finger to where each tool works.
constexpr Vec2 sprayReach{40, 90};
constexpr Vec2 towelReach{0, 100};
constexpr Vec2 brushReach{-70, 75};

class Garden : public RoomPlayer {
protected:
    void openCage() {
        playUpToTasks(4, "garden");
        openTask(0, "View4_Cage_Popup");
    }

    // Works at each place in turn without lifting the finger.
    void workOver(std::string_view tool, std::span<const Vec2> places, Vec2 reach, int movesEach) {
        // Several sprites may show the tool's picture, and the last one is taken. There must be at
        // least one, or back() has nothing to give.
        down(centreOf(*sprites(tool).back()));
        // The finger stops short of the place by the tool's reach. For the first foam place the
        // spray needs {508, 522} - {40, 90} = {468, 432}.
        for (const Vec2 place : places) rub(inPopup(place - reach), movesEach);
        up(windowCentre);
        wait(0.3f);
    }

    void openChair() {
        openCage();
        shot("cage-1-dirty");
        workOver(spray, foam, sprayReach, 48);
        shot("cage-2-foamed");
        workOver(towel, foam, towelReach, 123);
        shot("cage-3-wiped");
        carry(welder, cageCrack);
        wait(0.5f);
        shot("cage-4-welding");
        // The popup closes by itself about three seconds after the welder is dropped, and the
        // chair can be opened only after that.
        waitForPopupToClose();
        openTask(1, "View4_Chair_Popup");
    }
};

TEST_F(Garden, IsPlayedFromTheChooserToTheEnd) {
    loseTheFirstTouchOfEveryStage();
    keepTheWorkAboveTheTray();
    openChair();
    EXPECT_TRUE(sees("PA4_Cage_2.png"));
    shot("chair-1-dirty");
    workOver(brush, stains, brushReach, 123);
    carry(saw, stump);
    wait(1);
    shot("chair-2-sawing");
    wait(2.1f);
    shot("chair-3-sawn");
    carry(leg, stump);
    wait(0.3f);
    shot("chair-4-mended");
    waitForPopupToClose();
    EXPECT_TRUE(sees("PA4_Chair_Main_2.png"));
    shot("garden-mended");
    expectRoomFinished();
}

TEST_F(Garden, ScissorsSnipWhileHeldAndTakeTwelveMovesForAWeed) {
    enterRoom(4);
    tidy();
    const Sprite& weed = member(sheet().slots[3].dirt, 9);
    pickTool(3);
    EXPECT_TRUE(isLooping(sounds::scissors));
    // The weed's count carries over from one rub to the next while the scissors stay down: 11
    // moves leave it standing and the 12th takes it.
    rub(fingerFor(3, weed.position()), 11);
    EXPECT_TRUE(sees(weed));
    shot("garden-weeding");
    rub(fingerFor(3, weed.position()), 1);
    EXPECT_FALSE(sees(weed));
    up(windowCentre);
    EXPECT_FALSE(isLooping(sounds::scissors));
}

TEST_F(Garden, EachOfTheTwelveLeavesEndsUpInTheDustpan) {
    enterRoom(4);
    tidy();
    pickTool(1);
    // One move on each leaf is enough. The brush is still heard once for the whole sweep, not once
    // a leaf, because the finger is not lifted in between.
    for (const Vec2 leaf : sheet().slots[1].dirt.places) rub(fingerFor(1, leaf), 1);
    shot("garden-sweeping");
    const auto& heap = sprite("PA1_Tool_Supdi.png").children();
    EXPECT_EQ(std::ranges::count_if(heap, [](const auto& leaf) { return leaf->isVisible(); }), 12);
    EXPECT_EQ(timesHeard(sounds::brush), 1);
}

TEST_F(Garden, CageToolsWorkInTurnAndGoHomeWhenMissed) {
    openCage();
    for (const char* outOfTurn : {towel, welder}) expectCannotBePicked(outOfTurn);
    expectMissGoesHome(spray, beyondTheBoard);
    EXPECT_EQ(timesHeard(sounds::spray), 1);
    EXPECT_FALSE(isLooping(sounds::spray));
    // The shorter reach puts the finger at {468, 452} instead of {468, 432}, and the first place
    // must still be covered. Two of the three places are then bare, so the towel and the welder
    // stay locked.
    workOver(spray, std::span(foam).first(1), sprayReach - Vec2{0, 20}, 48);
    EXPECT_EQ(sprite("PA4_Cage_Bubble_1.png").opacity(), 255);
    for (const char* outOfTurn : {towel, welder}) expectCannotBePicked(outOfTurn);
    workOver(spray, foam, sprayReach, 48);
    EXPECT_FALSE(sees(spray));
    EXPECT_FALSE(isLooping(sounds::spray));

    expectMissGoesHome(towel, beyondTheBoard);
    workOver(towel, std::span(foam).first(1), towelReach - Vec2{0, 20}, 123);
    EXPECT_FALSE(sees("PA4_Cage_Dust.png"));
    expectCannotBePicked(welder);
    workOver(towel, foam, towelReach, 123);

    expectMissGoesHome(welder, beyondTheBoard);
    wait(0.2f);
    EXPECT_TRUE(sees("round_indication.png"));
    carry(welder, cageCrack);
    EXPECT_FALSE(sees("round_indication.png"));
    // The weld keeps the input off. The crack is gone 2.9 seconds after the drop with the popup
    // still open, and by 3.1 seconds the popup has closed and the input is back.
    wait(1.9f);
    EXPECT_FALSE(inputIsOn());
    wait(1);
    EXPECT_FALSE(sees("PA4_Cage_Crack.png"));
    EXPECT_TRUE(taskPopupIsOpen());
    wait(0.2f);
    EXPECT_FALSE(taskPopupIsOpen());
    EXPECT_TRUE(inputIsOn());
}

TEST_F(Garden, ChairToolsWorkInTurnAndGoHomeWhenMissed) {
    openChair();
    expectMissGoesHome(brush, beyondTheBoard);
    // One stain of the two loses its own dust but unlocks nothing; the saw can be taken once the
    // second is gone.
    workOver(brush, std::span(stains).first(1), brushReach, 123);
    EXPECT_FALSE(sees("PA4_Chair_Dust_1.png"));
    for (const char* outOfTurn : {saw, leg}) expectCannotBePicked(outOfTurn);
    workOver(brush, std::span(stains).last(1), brushReach, 123);

    expectCannotBePicked(leg);
    expectMissGoesHome(saw, beyondTheBoard);
    carry(saw, stump);
    wait(2.9f);
    EXPECT_FALSE(inputIsOn());
    EXPECT_TRUE(sees("PA4_Chair_Part_1.png"));
    wait(0.2f);
    EXPECT_TRUE(sees("PA4_Chair_Part_3.png"));

    expectMissGoesHome(leg, beyondTheBoard);
    carry(leg, stump);
    EXPECT_TRUE(sees("PA4_Chair_Part_2.png"));
    wait(0.9f);
    // The popup is still open here, but the leg has done its work and must not be taken again in
    // the last moments before it closes.
    expectCannotBePicked(leg);
    wait(0.2f);
    EXPECT_FALSE(taskPopupIsOpen());
}

}  // namespace
}  // namespace game
