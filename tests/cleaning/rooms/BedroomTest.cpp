/*
 * Plays a room's three repairs: a pillow emptied, refilled and pinned, a sofa given a new spring
 * and sewn, and a machine that sews while its handle is held. Each test starts with the first
 * popup ready to open and reaches the later ones by running mendPillow and then mendSofa. Most
 * stages are checked the same way: the other tools are refused, a miss changes nothing in the
 * popup, and a hit leads on to the next stage. The hand that hints at the next tool is followed
 * through popupHand.
 */
#include "support/RoomPlayer.h"

using namespace engine;

namespace game {
namespace {

constexpr auto dirtyStuffing = "PA1_Pillow_Crack_2.png";
constexpr auto cleanBowl = "PA1_Clean_Bowl_2.png";
constexpr auto fullCushion = "PA1_Pin_Tool_1.png";
constexpr Vec2 dirtyBowl{341, 260};
constexpr Vec2 pillowTear{525, 470};

constexpr auto pliers = "PA1_SP_Clip.png";
constexpr auto spring = "PA1_SP_Spring_Tool.png";
constexpr auto needle = "PA1_SP_Niddle_Tool.png";
constexpr auto leftPiece = "PA1_SP_Spring_Break_1.png";
constexpr auto rightPiece = "PA1_SP_Spring_Break_2.png";
constexpr Vec2 sofaTear{482, 436};

constexpr auto handle = "PA1_Machine_Handle_4.png";
constexpr Vec2 farCorner{800, 620};

class Bedroom : public RoomPlayer {
protected:
    Bedroom() { playUpToTasks(1, "bedroom"); }

    // Waits for input to return, so that the next touch is not lost while the drop's effect still
    // runs. Where a shot has to catch that effect, carry is called alone.
    void use(std::string_view picture, Vec2 target) {
        carry(picture, target);
        waitForInput();
    }
    // Each of the nine pins has its own numbered picture, but all are dropped on the same point.
    // Number 1 is the picture that fullCushion names.
    void pin(int number) { carry(numbered("PA1_Pin_Tool_%d.png", number), pillowTear); }
    // The finger is still down on return, so the sewing goes on through the caller's next steps
    // until it calls up.
    void holdHandle(float seconds) {
        down(centreOf(sprite(handle)));
        wait(seconds);
    }
    static bool handIsWorking() { return popupHand().isRunningActions(); }

    void mendPillow() {
        openTask(0, "View1_Pillow_Popup");
        shot("pillow-1-dirty");
        use(dirtyStuffing, dirtyBowl);
        shot("pillow-2-emptied");
        use(cleanBowl, pillowTear);
        shot("pillow-3-filled");
        for (int number = 1; number <= 9; ++number) {
            pin(number);
            if (number == 5) shot("pillow-4-pinning");
        }
        shot("pillow-5-pinned");
        waitForPopupToClose();
    }

    void mendSofa() {
        openTask(1, "View1_Sofa_Popup");
        shot("sofa-1-broken");
        carry(pliers, sofaTear);
        shot("sofa-2-pulling");
        waitForInput();
        // The tear holds two broken pieces and each drop of the pliers pulls one, so a second drop
        // is needed before the spring.
        use(pliers, sofaTear);
        use(spring, sofaTear);
        wait(1.5f);
        shot("sofa-3-new-spring");
        use(needle, sofaTear);
        // The sewn sofa's popup stays open for over 3.6 seconds after the needle is used, so both
        // shots, at 1.4 and 2.9 seconds, come in time.
        wait(1.4f);
        shot("sofa-4-sewing");
        wait(1.5f);
        shot("sofa-5-sewn");
        waitForPopupToClose();
    }
};

TEST_F(Bedroom, IsPlayedFromTheChooserToTheEnd) {
    loseTheFirstTouchOfEveryStage();
    keepTheWorkAboveTheTray();
    mendPillow();
    mendSofa();
    openTask(2, "View1_Machine_Popup");
    shot("machine-1-torn");
    holdHandle(1);
    shot("machine-2-sewing");
    // Together with the first second the handle is held for 2.7 seconds, more than the two or so
    // that the whole seam takes.
    wait(1.7f);
    shot("machine-3-sewn");
    waitForPopupToClose();
    for (const Task& task : sheet().tasks) EXPECT_FALSE(sees(task.object.picture)) << task.object.picture;
    shot("bedroom-mended");
    expectRoomFinished();
    shot("bedroom-complete");
}

TEST_F(Bedroom, EachPillowStageTakesOnlyItsOwnThingAndPutsBackAMiss) {
    struct Stage {
        std::string_view thing;
        // For the second stage this is the first stage's target, which shows that a place loses
        // its effect once its stage is over.
        Vec2 wrongPlace;
        Vec2 target;
        std::vector<std::string_view> notNow;
    };
    openTask(0, "View1_Pillow_Popup");
    for (const auto& [thing, wrongPlace, target, notNow] : {
             Stage{dirtyStuffing, {686, 275}, dirtyBowl, {cleanBowl, fullCushion}},
             Stage{cleanBowl, dirtyBowl, pillowTear, {"PA1_Dirty_Bowl_2.png", fullCushion}},
         }) {
        SCOPED_TRACE(thing);
        for (const auto other : notNow) expectCannotBePicked(other);
        // Taken just before the miss and compared just after it, so that any lasting change in the
        // popup fails the test.
        const auto before = popupLook();
        use(thing, wrongPlace);
        EXPECT_EQ(popupLook(), before);
        use(thing, target);
    }
    expectCannotBePicked("PA1_Pillow_Crack_3.png");
    expectCannotBePicked("PA1_Clean_Bowl_1.png");
}

TEST_F(Bedroom, AMissedPinGoesBackAndOnlyTheFirstThreeAreFollowedByAHint) {
    openTask(0, "View1_Pillow_Popup");
    use(dirtyStuffing, dirtyBowl);
    use(cleanBowl, pillowTear);
    pin(1);
    tap("PA1_Pin_Tool_2.png");
    use("PA1_Pin_Tool_2.png", farCorner);
    EXPECT_TRUE(sees("PA1_Pin_Tool_2.png"));
    // A pin still to be placed is shown at opacity 180 at its spot and turns to 255 when it is in.
    // The miss has not moved the turn on, so the third is not shown yet.
    EXPECT_EQ(sprite("PA1_Pin_Move_Tool_2.png").opacity(), 180);
    EXPECT_FALSE(sees("PA1_Pin_Move_Tool_3.png"));

    for (int number = 2; number <= 8; ++number) {
        pin(number);
        EXPECT_EQ(sprite(numbered("PA1_Pin_Move_Tool_%d.png", number)).opacity(), 255);
        EXPECT_EQ(handIsWorking(), number <= 3) << number;
    }
    pin(9);
    // The popup closes between 0.95 and 1.05 seconds after the ninth pin, and input is on again
    // with it.
    wait(0.95f);
    EXPECT_FALSE(inputIsOn());
    wait(0.1f);
    EXPECT_FALSE(isOpen("View1_Pillow_Popup"));
    EXPECT_TRUE(inputIsOn());
}

TEST_F(Bedroom, EachSofaStageTakesOnlyItsOwnToolAndPutsBackAMiss) {
    mendPillow();
    openTask(1, "View1_Sofa_Popup");
    // The pliers come twice because two pieces have to be pulled before the spring's turn.
    for (const std::string_view tool : {pliers, pliers, spring, needle}) {
        SCOPED_TRACE(tool);
        for (const std::string_view other : {pliers, spring, needle}) {
            // A tool that is not in sight cannot be tried, so it is passed over.
            if (other != tool && sees(other)) expectCannotBePicked(other);
        }
        const auto before = popupLook();
        tap(tool);
        use(tool, farCorner);
        EXPECT_EQ(popupLook(), before);
        use(tool, sofaTear);
        wait(0.6f);
    }
    EXPECT_TRUE(sees("PA1_SP_Spring_Inside_Sofa.png"));
    expectCannotBePicked(pliers);
    // With the 0.6 seconds at the end of the loop this makes 3.6 after the needle; the last stitch
    // is then in view and the popup closes within another 0.15.
    wait(3);
    EXPECT_TRUE(sees("PA1_Doro_Tool_9.png"));
    wait(0.15f);
    EXPECT_FALSE(isOpen("View1_Sofa_Popup"));
}

TEST_F(Bedroom, TheBrokenPiecesComeOutInEitherOrderAndEachOnlyOnce) {
    constexpr Vec2 rightOfTheTear{600, 450};
    mendPillow();
    openTask(1, "View1_Sofa_Popup");
    use(pliers, rightOfTheTear);
    // A drop to the right of the tear takes the right piece, and the hand points to the pliers
    // again for the other one.
    EXPECT_FALSE(sees(rightPiece));
    EXPECT_EQ(popupHand().position(), sprite(pliers).position());

    // The right piece is already out, so neither drop on its side does anything and the left one
    // stays.
    use(pliers, sprite(rightPiece).position());
    use(pliers, rightOfTheTear);
    EXPECT_TRUE(sees(leftPiece));
    EXPECT_FALSE(handIsWorking());

    use(pliers, sofaTear);
    EXPECT_FALSE(sees(leftPiece));
    EXPECT_EQ(popupHand().position(), sprite(spring).position());
}

TEST_F(Bedroom, TheMachineSewsOnlyWhileItsHandleIsHeldForTwoSecondsInAll) {
    mendPillow();
    mendSofa();
    openTask(2, "View1_Machine_Popup");
    expectCannotBePicked("PA1_Machine_Carpet.png");
    // Each hold of 0.75 seconds makes 7 stitches and the second continues from the first. The
    // second of waiting after the release adds none.
    for (const int stitches : {7, 14}) {
        holdHandle(0.75f);
        EXPECT_TRUE(isLooping(sounds::needle));
        up(windowCentre);
        wait(1);
        EXPECT_FALSE(isLooping(sounds::needle));
        EXPECT_TRUE(sees(numbered("PA1_Machine_Doro_%d.png", stitches)));
        // The carpet moves up 5 units per stitch: 413 + 35 = 448 after 7 and 413 + 70 = 483 after
        // 14.
        EXPECT_EQ(sprite("PA1_Machine_Carpet.png").position().y, 413 + 5 * stitches);
    }
    // This brings the time held to 0.75 + 0.75 + 0.55 = 2.05 seconds, just short of the end. A
    // tenth later the needle falls silent although the finger is still down.
    holdHandle(0.55f);
    EXPECT_TRUE(inputIsOn());
    wait(0.1f);
    EXPECT_FALSE(isLooping(sounds::needle));
    waitForPopupToClose();
    EXPECT_FALSE(inputIsOn()) << "that is left to the level-complete popup";
}

}  // namespace
}  // namespace game
