/*
 * Plays a room's three repair popups by dragging tools to fixed points and checks what is then
 * seen, heard and accepted. The fixture's constructor brings each test to the point where the
 * first popup can be opened. The tasks unlock in turn, so a test of a later popup first does the
 * earlier repairs through mendMirror and mendRod, which openToilet runs in that order. Many waits
 * stop just before and just after an event, so a change to a popup's timing shows up here.
 */
#include "engine/scene/ProgressTimer.h"
#include "support/RoomPlayer.h"

using namespace engine;

namespace game {
namespace {

// A drop point for misses, more than 350 units from each of the three targets below.
constexpr Vec2 beyondTheBoard{100, 470};

constexpr auto foldedCloth = "PA2_Mirror_PnlTool_1.png";
constexpr auto shard = "PA2_Mirror_PnlTool_2.png";
constexpr auto glueTube = "PA2_Mirror_PnlTool_3.png";
constexpr auto mirrorDust = "PA2_Mirror_Dust.png";
constexpr Vec2 mirrorCrack{512, 502};

constexpr auto rodPart = "PA2_Hanger_Pnl_BreakPart.png";
constexpr auto welder = "PA2_Hanger_Welding_Machine.png";
constexpr Vec2 rodCrack{453, 552};

constexpr auto brush = "PA2_Toilet_Pnl_1.png";
constexpr auto flusher = "PA2_Toilet_Pnl_2.png";
constexpr auto bottle = "PA2_Toilet_Pnl_3.png";
constexpr auto stain = "PA2_Toilet_Dust_2.png";
constexpr Vec2 bowl{509, 418};

class Bathroom : public RoomPlayer {
protected:
    Bathroom() { playUpToTasks(3, "bathroom"); }

    // Ends only when the popup has closed, so the next task can be opened straight away.
    void mendMirror() {
        openTask(0, "View2_Mirror_Popup");
        shot("mirror-1-dusty");
        // The dust loses one step of opacity per move, so 245 moves take it from 255 to 10, at
        // which it is gone; one move fewer leaves it in sight and the shard refused.
        rubWith(foldedCloth, mirrorCrack, 245);
        wait(1);
        shot("mirror-2-wiped");
        carry(shard, mirrorCrack);
        wait(0.9f);
        shot("mirror-3-shard-fitted");
        carry(glueTube, mirrorCrack);
        // The popup closes between 3.4 and 3.6 seconds after the glue lands, so the shots after 2
        // and 3.2 seconds of waiting still find it open.
        wait(2);
        shot("mirror-4-gluing");
        wait(1.2f);
        shot("mirror-5-glued");
        waitForPopupToClose();
    }

    void mendRod() {
        openTask(1, "View2_Hanger_Popup");
        shot("rod-1-broken");
        carry(rodPart, rodCrack);
        wait(1.5f);
        shot("rod-2-part-fitted");
        carry(welder, rodCrack);
        // Welding is over and the popup closed by 1.6 seconds, so this shot has to come well
        // before that.
        wait(0.8f);
        shot("rod-3-welding");
        waitForPopupToClose();
    }

    void openToilet() {
        mendMirror();
        mendRod();
        openTask(2, "View2_Toilet_Popup");
    }
};

TEST_F(Bathroom, IsPlayedFromTheChooserToTheEnd) {
    loseTheFirstTouchOfEveryStage();
    keepTheWorkAboveTheTray();
    // Indices 1 and 2 are the second and third tasks, which stay shut until the mirror is mended.
    for (const std::size_t locked : {1U, 2U}) tap(inRoom(sheet().tasks[locked].object.position));
    EXPECT_FALSE(taskPopupIsOpen());

    openToilet();
    EXPECT_TRUE(sees("PA2_Mirror_2.png"));
    EXPECT_TRUE(sees("PA2_Towel_Crack_1.png"));
    shot("toilet-1-dirty");
    rubWith(brush, bowl, 245);
    wait(1);
    shot("toilet-2-scrubbed");
    carry(bottle, bowl);
    wait(1.25f);
    shot("toilet-3-pouring");
    wait(1);
    // The pouring is half done after one second, so by now, 2.25 seconds on, it has run its
    // course.
    carry(flusher, bowl);
    wait(0.7f);
    shot("toilet-4-flushing");
    waitForPopupToClose();
    shot("bathroom-mended");
    expectRoomFinished();
}

TEST_F(Bathroom, MirrorToolsWorkInTurnAndStayWhereTheyAreMissed) {
    openTask(0, "View2_Mirror_Popup");
    for (const char* outOfTurn : {shard, glueTube}) expectCannotBePicked(outOfTurn);
    rubWith(foldedCloth, beyondTheBoard, 5);
    rubWith(foldedCloth, mirrorCrack, 244);
    EXPECT_EQ(sprite(mirrorDust).opacity(), 11);
    EXPECT_FALSE(sees("PA1_Use_Tool_1.png"));
    rubWith(foldedCloth, mirrorCrack, 1);
    EXPECT_FALSE(sees(mirrorDust));
    EXPECT_TRUE(sees(foldedCloth));

    // Both tools go through the same checks, the shard first because the glue is refused until it
    // is in. A miss leaves the tool where it was dropped, so the last carry starts from there and
    // not from its home.
    for (const auto& [tool, other] : {std::pair{shard, glueTube}, {glueTube, shard}}) {
        for (const char* outOfTurn : {foldedCloth, other}) expectCannotBePicked(outOfTurn);
        expectComesBackFromOffScreen(tool);
        tap(centreOf(sprite(tool)) + Vec2{0, 40});  // Not enough to put it in.
        carry(tool, beyondTheBoard);
        EXPECT_THAT(sprite(tool).position(), IsNear(beyondTheBoard)) << tool;
        carry(tool, mirrorCrack);
    }
    EXPECT_TRUE(sees("PA2_Mirror_Crack_2.png"));

    // Brackets two moments after the glue lands: the sound stops between 2.9 and 3.4 seconds, and
    // the popup closes between 3.4 and 3.6.
    wait(2.9f);
    EXPECT_TRUE(isLooping(sounds::glue));
    expectCannotBePicked(glueTube);
    wait(0.5f);
    EXPECT_FALSE(isLooping(sounds::glue));
    EXPECT_EQ(sprite("PA2_Mirror_Middle_Crack_2.png").opacity(), 255);
    EXPECT_TRUE(taskPopupIsOpen());
    wait(0.2f);
    EXPECT_FALSE(taskPopupIsOpen());
}

TEST_F(Bathroom, TheRodIsWeldedOnceAndOnlyAfterItsPartIsBack) {
    mendMirror();
    openTask(1, "View2_Hanger_Popup");
    // The cast throws if the welder's first child is not a particle system. The reference is used
    // only while the popup is open.
    const auto& sparks = dynamic_cast<ParticleSystem&>(*sprite(welder).children().front());
    expectCannotBePicked(welder);
    expectMissGoesHome(rodPart, beyondTheBoard);
    carry(rodPart, rodCrack);
    EXPECT_TRUE(sees("PA2_Hanger_2.png"));
    expectCannotBePicked(rodPart);

    expectComesBackFromOffScreen(welder);
    carry(welder, beyondTheBoard);
    EXPECT_THAT(sprite(welder).position(), IsNear(beyondTheBoard));
    EXPECT_EQ(sparks.particleCount(), 0);
    carry(welder, rodCrack);
    // The earlier miss made no welding sound, so the single one heard belongs to this hit.
    EXPECT_EQ(timesHeard(sounds::weld), 1);
    wait(1.4f);
    EXPECT_GT(sparks.particleCount(), 0);
    expectCannotBePicked(welder);
    wait(0.2f);
    EXPECT_FALSE(taskPopupIsOpen());
}

TEST_F(Bathroom, ToiletToolsWorkInTurnAndGoHomeWhenMissed) {
    openToilet();
    for (const char* outOfTurn : {bottle, flusher}) expectCannotBePicked(outOfTurn);
    expectMissGoesHome(brush, beyondTheBoard);
    // Clears the sounds of the way here and of the missed brush, so that only the rub below is
    // counted.
    forgetEvents();
    rubWith(brush, bowl, 244);
    EXPECT_EQ(sprite(stain).opacity(), 11);
    EXPECT_THAT(timesHeard(sounds::towel), testing::AnyOf(8, 9)) << "twice a second";
    rubWith(brush, bowl, 1);
    EXPECT_FALSE(sees(stain));

    for (const char* outOfTurn : {brush, flusher}) expectCannotBePicked(outOfTurn);
    expectMissGoesHome(bottle, beyondTheBoard);
    carry(bottle, bowl);
    wait(1);
    EXPECT_NEAR(dynamic_cast<ProgressTimer&>(sprite("PA2_Toilet_Dust_4.png")).percentage(), 50, 2);

    // The flush need not wait for the bottle to finish.
    expectCannotBePicked(bottle);
    expectMissGoesHome(flusher, beyondTheBoard);
    carry(flusher, bowl);
    // The flush leaves nothing behind by 2.4 seconds. That the popup is still open is checked
    // after the loop, since pictures would also be out of sight once it had closed.
    wait(2.4f);
    for (const char* gone :
         {"PA2_Toilet_Dust_1.png", "PA2_Toilet_Dust_3.png", "PA2_Toilet_Dust_4.png", "PA2_Toilet_Germs_1.png",
          "PA2_Toilet_Germs_3.png", "PA2_Toilet_Flusher_1.png", "PA2_Toilet_Flusher_2.png", bottle}) {
        EXPECT_FALSE(sees(gone)) << gone;
    }
    EXPECT_TRUE(taskPopupIsOpen());
    wait(0.2f);
    EXPECT_FALSE(taskPopupIsOpen());
}

}  // namespace
}  // namespace game
