/*
 * Plays the kitchen room: cleaning, then a fridge that is wiped, dusted, emptied and stocked, then
 * a cupboard that is wiped and hammered. reachFridge and reachCupboard bring a test to the start
 * of a popup, the second by playing the whole fridge. Each stage unlocks the next, so the order of
 * the helper calls matters, and the waits between them leave time for things to arrive or leave.
 * The hammer differs from the fridge's tools in that it stays where it is dropped.
 */
#include "cleaning/Dustbin.h"
#include "support/RoomPlayer.h"

using namespace engine;

namespace game {
namespace {

constexpr auto towel = "PA3_Fridge_PnlTool_1.png";
constexpr auto brush = "PA3_Fridge_PnlTool_2.png";
constexpr auto basket = "PA3_Fridge_PnlTool_3.png";
constexpr auto stains = "PA3_Fridge_Towel_Dust_%d.png";
constexpr auto webs = "PA3_Fridge_Web_%d.png";
constexpr Vec2 towelReach{0, 100};
constexpr Vec2 brushReach{-65, 80};
constexpr Vec2 overBin{124, 204};

constexpr auto hammer = "PA3_Kabat_Pnl_2.png";
constexpr auto grime = "PA3_Kabat_Dust_2.png";
constexpr auto topPart = "PA3_Kabat_Part_1.png";
constexpr auto bottomPart = "PA3_Kabat_Part_3.png";
constexpr Vec2 overTopPart{600, 570};
constexpr Vec2 overBottomPart{600, 370};

std::string rotten(int number) { return numbered("PA3_Fridge_Fruit_Trash_%d.png", number); }
std::string fresh(int number) { return numbered("PA3_Fridge_Fruit_Fresh_%d.png", number); }
std::string shadow(int number) { return numbered("PA3_Fridge_Fruit_Shadow_%d.png", number); }

class Kitchen : public RoomPlayer {
protected:
    void reachFridge() {
        playUpToTasks(2, "kitchen");
        openTask(0, "View3_Fridge_Popup");
    }
    void reachCupboard() {
        reachFridge();
        shot("fridge-1-dirty");
        rubOff(towel, towelReach, series(stains, 6));
        shot("fridge-2-wiped");
        rubOff(brush, brushReach, series(webs, 3));
        // The bin comes only after the last web is gone. Fruit carried over before then counts as
        // a miss and flies back, so throwOutFruit must not start at once.
        wait(1.3f);
        shot("fridge-3-dusted");
        throwOutFruit();
        shot("fridge-4-emptied");
        for (int number = 1; number <= 6; ++number) layFruitOn(number);
        shot("fridge-5-stocked");
        waitForPopupToClose();
        openTask(1, "View3_Kabat_Popup");
    }

    // Wipes the whole list in one touch, so the tool is taken from its tray once. The tool may be
    // gone after the last piece, and could not be looked up again.
    void rubOff(std::string_view tool, Vec2 reach, const std::vector<std::string>& dirt) {
        down(centreOf(sprite(tool)));
        for (const std::string& piece : dirt) {
            // A piece may already have gone along with another one; it is then not rubbed, but its
            // absence is still checked. The position is read before the rub, while the piece is in
            // sight.
            if (sees(piece)) rub(inPopup(sprite(piece).position() - reach), 123);
            EXPECT_FALSE(sees(piece)) << piece;
        }
        up(windowCentre);
        wait(0.3f);
    }
    void throwOutFruit() {
        for (int number = 1; number <= 6; ++number) carry(rotten(number), overBin);
        wait(1.3f);
    }
    void layFruitOn(int number) {
        // carryOffset is taken off the shadow's position so that the fruit, not the finger, comes
        // to lie on the shadow.
        carry(basket, sprite(shadow(number)).position() - carryOffset);
        waitForInput();
    }
};

TEST_F(Kitchen, IsPlayedFromTheChooserToTheEnd) {
    loseTheFirstTouchOfEveryStage();
    keepTheWorkAboveTheTray();
    reachCupboard();
    shot("cupboard-1-dirty");
    rubOff(towel, towelReach, {grime});
    wait(1);
    shot("cupboard-2-wiped");
    carry(hammer, overTopPart);
    wait(0.4f);
    shot("cupboard-3-hammering");
    wait(2);
    carry(hammer, overBottomPart);
    wait(2.5f);
    shot("cupboard-4-mended");
    expectRoomFinished();
    shot("kitchen-complete");
}

TEST_F(Kitchen, TheVacuumSoundsSeldomTheSprayAllTheTimeAndEachLeafLandsInTheDustpan) {
    enterRoom(2);
    tidy();
    pickTool(2);
    rub(fingerFor(2, sheet().slots[2].dirt.places[0]), 123);
    up(windowCentre);
    // A long rub of 123 moves gives just two vacuum sounds, whereas the spray below loops for as
    // long as it is held.
    EXPECT_EQ(timesHeard(sounds::vacuum), 2);
    wait(0.5f);

    pickTool(3);
    rub(fingerFor(3, sheet().slots[3].dirt.places[4]), 40);
    EXPECT_TRUE(isLooping(sounds::spray));
    shot("kitchen-spraying");
    up(windowCentre);
    EXPECT_FALSE(isLooping(sounds::spray));
    wait(0.5f);

    pickTool(1);
    rub(fingerFor(1, sheet().slots[1].dirt.places[4]), 1);
    std::vector<std::string> swept;
    for (const auto& child : sprite("PA1_Tool_Supdi.png").children()) {
        // The cast to a reference throws if a visible child is not a Sprite, so the test fails
        // instead of passing over it.
        if (child->isVisible()) swept.push_back(dynamic_cast<Sprite&>(*child).picture());
    }
    // The leaf at index 4 shows picture 3, and that same picture must turn up in the dustpan,
    // alone.
    EXPECT_THAT(swept, testing::ElementsAre("PA3_Leaf_3.png"));
}

TEST_F(Kitchen, AFridgeToolWorksOnlyInItsStageAndGoesBackWhenLetGo) {
    struct Stage {
        std::string_view tool;
        Vec2 reach;
        std::vector<std::string> dirt;
        std::string_view sound;
        std::vector<std::string> notNow;
    };
    reachFridge();
    for (const auto& [tool, reach, dirt, sound, notNow] : {
             Stage{towel, towelReach, series(stains, 6), sounds::towel, {brush, basket, rotten(1)}},
             Stage{brush, brushReach, series(webs, 3), sounds::cobweb, {basket, rotten(1)}},
         }) {
        SCOPED_TRACE(tool);
        for (const auto& other : notNow) expectCannotBePicked(other);
        // Kept as a copy, because the sprite's own box moves with the tool.
        const Rect home = sprite(tool).box();
        forgetEvents();
        down(centreOf(sprite(tool)));
        rub(inPopup(sprite(dirt[0]).position() - reach), 40);
        EXPECT_TRUE(sees("arrow.png"));
        up(windowCentre);
        wait(0.1f);
        EXPECT_FALSE(sees("arrow.png"));
        // A piece loses 2 of its 255 for each move: 255 - 40 * 2 = 175. It keeps that loss when
        // the tool is let go.
        EXPECT_EQ(sprite(dirt[0]).opacity(), 175);
        EXPECT_EQ(timesHeard(sound), 2);
        EXPECT_EQ(sprite(tool).box().centre(), home.centre());
        rubOff(tool, reach, dirt);
        EXPECT_FALSE(sees(tool));
    }
    // With the webs gone the rotten fruit is still inside, so the basket stays locked.
    expectCannotBePicked(basket);
}

TEST_F(Kitchen, RottenFruitWaitsForTheBinAndFreshFruitFitsOnlyItsOwnShadow) {
    reachFridge();
    rubOff(towel, towelReach, series(stains, 6));
    rubOff(brush, brushReach, series(webs, 3));
    const auto before = popupLook();
    carry(rotten(1), overBin);
    EXPECT_EQ(timesHeard(sounds::miss), 1) << "the bin has not come yet";
    wait(0.1f);
    forgetEvents();
    tap(rotten(1));
    EXPECT_EQ(timesHeard(sounds::tap), 0) << "it is still in the air";
    wait(0.3f);
    EXPECT_EQ(popupLook(), before);

    // Together with the waits above, this gives the bin time to arrive before the fruit is thrown
    // again.
    wait(1);
    throwOutFruit();
    EXPECT_EQ(timesHeard(sounds::intoBin), 6);
    EXPECT_FALSE(sees("PA_Dustbin.png"));
    layFruitOn(1);
    EXPECT_FALSE(sees(shadow(1)));
    // Fruit 2 is next in the basket and does not fit shadow 3, so neither fruit 2 nor fruit 3 may
    // appear. The loop below therefore starts again at 2.
    layFruitOn(3);
    EXPECT_FALSE(sees(fresh(2)) || sees(fresh(3)));
    for (int number = 2; number <= 6; ++number) layFruitOn(number);
    expectCannotBePicked(basket);
    wait(0.6f);
    EXPECT_FALSE(isOpen("View3_Fridge_Popup"));
}

TEST_F(Kitchen, TheHammerWaitsForTheWipeAndMendsEachLoosePartOnce) {
    reachCupboard();
    expectCannotBePicked(hammer);
    down(centreOf(sprite(towel)));
    // One move short of the end: 255 - 122 * 2 = 11. The finger aims at the grime, yet the other
    // dust fades with it, which is why other tests wipe the grime alone.
    rub(inPopup(sprite(grime).position() - towelReach), 122);
    up(windowCentre);
    EXPECT_EQ(sprite("PA3_Kabat_Dust_1.png").opacity(), 11);
    rubOff(towel, towelReach, {grime, "PA3_Kabat_Dust_1.png"});

    // The bottom part goes first here and the top part first in the full play, so either order
    // must work.
    carry(hammer, overBottomPart);
    wait(2.05f);
    EXPECT_FALSE(sees(bottomPart));
    EXPECT_EQ(timesHeard(sounds::hammer), 5);
    EXPECT_THAT(sprite(hammer).position(), IsNear(Vec2{743, 251}));

    // The first of these points was a hit a moment ago, but its part is mended, so now it is a
    // miss like the other two. The hammer stays where it was dropped.
    for (const Vec2 miss : {overBottomPart, Vec2{600, 430}, Vec2{900, 560}}) {
        carry(hammer, miss);
        wait(1);
        EXPECT_THAT(sprite(hammer).position(), IsNear(miss));
        EXPECT_TRUE(sees(topPart));
    }
    EXPECT_THAT(sprites("round_indication.png"),
                testing::Contains(testing::Property(&Sprite::position, Vec2{626, 564})));

    carry(hammer, overTopPart);
    wait(2.95f);
    EXPECT_FALSE(inputIsOn());
    wait(0.1f);
    EXPECT_FALSE(isOpen("View3_Kabat_Popup"));
}

TEST_F(Kitchen, TheHammerIsNeverLostOffTheScreenOrOutOfTheHand) {
    reachCupboard();
    rubOff(towel, towelReach, {grime});
    expectComesBackFromOffScreen(hammer);
    drag(centreOf(sprite(hammer)), {0, 400});
    carry(hammer, overTopPart);
    EXPECT_FALSE(sees(topPart));

    wait(1);  // It is in mid-swing,
    // The swing is not tilted in every frame, so this steps until it is. The limit of 30 frames
    // lets the assertion below fail instead of looping for good.
    for (int frame = 0; frame < 30 && sprite(hammer).rotation() == 0; ++frame) step();
    ASSERT_NE(sprite(hammer).rotation(), 0) << "and tilted";
    down(centreOf(sprite(hammer)));
    EXPECT_EQ(sprite(hammer).rotation(), 0) << "it stands upright in the hand";
    move(inPopup(overBottomPart));
    // At least 2.5 seconds have now passed since the first drop, longer than the 2.05 in which a
    // hit gives its five blows, so the second hit starts with the first one over.
    wait(1.5f);
    up(inPopup(overBottomPart));
    EXPECT_FALSE(sees(bottomPart));
}

TEST_F(Kitchen, AHammerCaughtAgainInMidSwingKeepsTheFiveBlowsOfItsHit) {
    reachCupboard();
    rubOff(towel, towelReach, {grime});
    forgetEvents();
    carry(hammer, overTopPart);
    step(5);
    // The hammer is caught soon after the drop and held through the two seconds, so the blows must
    // go on without it being let go.
    down(centreOf(sprite(hammer)));
    wait(2);
    EXPECT_EQ(timesHeard(sounds::hammer), 5);
    cancel();
}

}  // namespace
}  // namespace game
