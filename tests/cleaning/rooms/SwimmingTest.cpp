/*
 * Plays the pool room: cleaning, then a tube to patch, a speaker whose cone is swapped and a
 * burger to build, each in a popup of its own. The tasks open in that order, so patchTube and
 * mendSpeaker also serve as the way to the later ones. Most steps switch the input off while they
 * run, and the helpers wait for it to return before the next touch, which would otherwise be lost.
 * The other tests try tools too early, twice or in the wrong place.
 */
#include "support/RoomPlayer.h"

using namespace engine;

namespace game {
namespace {

constexpr auto towelIcon = "PA7_Tube_Pnl_Tool_1.png";
constexpr auto glue = "PA7_Tube_Pnl_Tool_2.png";
constexpr auto tape = "PA7_Tube_Pnl_Tool_3.png";
constexpr auto tubeDust = "PA7_Tube_Dust.png";
constexpr auto screwdriverIcon = "PA7_Speaker_Tool_0.png";
constexpr auto oldCone = "PA7_Speaker_Tool_3.png";
constexpr auto newCone = "PA7_Speaker_Tool_4.png";

constexpr Vec2 onTube{520, 400};
constexpr Vec2 socket{518, 396};
constexpr Vec2 rightScrew{577, 400};
constexpr Vec2 leftScrew{452, 402};
constexpr Vec2 nowhere{250, 620};

class SwimmingPool : public RoomPlayer {
protected:
    // Hides the carry that RoomPlayer offers. Here the finger itself ends at the given point of
    // the popup, with no offset for the tool, so the points above are finger positions.
    void carry(std::string_view picture, Vec2 to) { drag(centreOf(sprite(picture)), inPopup(to)); }

    void wipeTube(int moves) {
        down(centreOf(sprite(towelIcon)));
        rub(inPopup(onTube), moves);
        up(inPopup(onTube));
    }

    void patchTube() {
        openTask(0, "View_7_Tube_Popup");
        shot("tube-1-dirty");
        down(centreOf(sprite(towelIcon)));
        // The two rubs add up to 245 moves in one touch, exactly what the tube's dust takes. The
        // picture between them shows it about half wiped.
        rub(inPopup(onTube), 120);
        shot("tube-2-wiping");
        rub(inPopup(onTube), 125);
        up(inPopup(onTube));
        wait(1);
        shot("tube-3-clean");
        carry(glue, onTube);
        wait(1.2f);
        shot("tube-4-gluing");
        waitForInput();
        carry(tape, onTube);
        wait(0.7f);
        shot("tube-5-taping");
        wait(1);
        shot("tube-6-patched");
        waitForPopupToClose();
    }

    void turnScrew(Vec2 screw) {
        // The turning switches the input off, so a second screw or a cone touched before it
        // returns would not answer.
        carry(screwdriverIcon, screw);
        waitForInput();
    }

    void swapCones() {
        carry(oldCone, {518, 265});
        shot("speaker-3-emptied");
        carry(newCone, socket);
        shot("speaker-4-new-cone");
    }

    void mendSpeaker() {
        openTask(1, "View_7_Speaker_Popup");
        shot("speaker-1-broken");
        turnScrew(rightScrew);
        // Written out instead of calling turnScrew, to have a moment in the middle of the turn for
        // the picture.
        carry(screwdriverIcon, leftScrew);
        wait(2);
        shot("speaker-2-unscrewing");
        waitForInput();
        swapCones();
        turnScrew(leftScrew);
        carry(screwdriverIcon, rightScrew);
        wait(2);
        shot("speaker-5-screwing");
        // The last screw ends the task, so this waits for the popup and not just for the input.
        waitForPopupToClose();
    }

    void expectClosesAfter(float seconds) {
        // Brackets the moment of closing: for 3 seconds the popup must be open at 2.9 and closed
        // at 3.1. Call it straight after the drop, since any wait in between shifts both checks.
        wait(seconds - 0.1f);
        EXPECT_TRUE(taskPopupIsOpen());
        wait(0.2f);
        EXPECT_FALSE(taskPopupIsOpen());
    }
};

TEST_F(SwimmingPool, IsPlayedFromTheChooserToTheEnd) {
    loseTheFirstTouchOfEveryStage();
    keepTheWorkAboveTheTray();
    playUpToTasks(7, "pool");
    ASSERT_EQ(scene(), "View_7_Swimming");
    // With the tube not yet patched, a tap at either point must open nothing.
    for (const Vec2 locked : {Vec2{378, 636}, Vec2{890, 553}}) tap(inRoom(locked));
    EXPECT_FALSE(taskPopupIsOpen());

    patchTube();
    EXPECT_TRUE(sees("PA7_Move_Trash_62.png"));
    mendSpeaker();
    EXPECT_FALSE(sees("PA7_Speaker_Dust.png"));
    EXPECT_FALSE(sees("PA8_Mirror_Crack.png"));
    wait(1.5f);
    shot("pool-mended");

    openTask(2, "View_7_Burger_Popup");
    shot("burger-1-start");
    tap("PA7_Burger_Tool_1.png");
    wait(1);
    shot("burger-2-raw");
    waitForInput();
    shot("burger-3-fried");
    int layers = 1;
    for (const auto* next : {"PA7_Burger_Tikki_2.png", "PA7_Burger_Tool_2.png", "PA7_Burger_Tool_3.png"}) {
        tap(next);
        // The number goes up before it is used, so the three taps must show textures 2, 3 and 4.
        EXPECT_TRUE(sees(numbered("PA7_Burger_Texture_%d.png", ++layers)));
        shot(numbered("burger-4-layers-%d", layers));
    }
    EXPECT_FALSE(sees("PA7_Burger_Tikki_2.png"));
    // Clears the sounds of the building, so that only what follows the extra tap is counted. The
    // sum is 0 only if neither sound is heard.
    forgetEvents();
    tap("PA7_Burger_Tool_3.png");
    expectClosesAfter(2);
    wait(0.3f);
    EXPECT_EQ(timesHeard(sounds::button) + timesHeard(sounds::success), 0);
    expectRoomFinished();
    shot("pool-complete");
}

TEST_F(SwimmingPool, HasItsOwnToolSounds) {
    enterRoom(7);
    tidy();
    // Drops what tidying sounded like, or the counts below would include it.
    forgetEvents();
    cleanWith(2);
    EXPECT_EQ(timesHeard(sounds::cobweb), 0);
    cleanWith(1);
    EXPECT_GT(timesHeard(sounds::brush), 0);
    EXPECT_EQ(timesHeard(sounds::sweep), 0);
}

TEST_F(SwimmingPool, TubeKeepsAHalfDoneWipeAndTakesEachToolOnlyInItsTurn) {
    playUpToTasks(7, "pool");
    openTask(0, "View_7_Tube_Popup");
    // A refused tool must be back at its exact place, and the input must still be on, which shows
    // that no step has begun.
    const auto expectStaysHome = [this](std::string_view tool, Vec2 dropAt) {
        const Vec2 home = sprite(tool).position();
        carry(tool, dropAt);
        EXPECT_EQ(sprite(tool).position(), home) << tool;
        EXPECT_TRUE(inputIsOn()) << tool;
    };
    expectStaysHome(glue, onTube);
    // One move short of the 245 needed. The dust and the towel stay, and a single move in a new
    // touch finishes the job, so lifting the finger loses nothing.
    wipeTube(244);
    EXPECT_TRUE(sees(tubeDust));
    EXPECT_TRUE(sees(towelIcon));
    wipeTube(1);
    EXPECT_FALSE(sees(tubeDust));
    EXPECT_FALSE(sees(towelIcon));

    // The tape is dropped at the right place but before the glue, so it must be refused all the
    // same.
    expectStaysHome(tape, onTube);
    expectStaysHome(glue, nowhere);
    tap(glue);  // From the tray it must not reach the rip.
    EXPECT_TRUE(inputIsOn());
    carry(glue, onTube);
    wait(1.9f);
    EXPECT_FALSE(inputIsOn());
    EXPECT_EQ(sprite("PA7_Tube_Glue_2.png").opacity(), 255);
    waitForInput();
    expectStaysHome(tape, nowhere);
    carry(tape, onTube);
    expectClosesAfter(2);
}

TEST_F(SwimmingPool, SpeakerScrewsTurnInEitherOrderButOnlyOnce) {
    struct Order {
        Vec2 first;
        Vec2 second;
        const char* firstScrew;
    };
    for (const auto& [first, second, firstScrew] : {Order{rightScrew, leftScrew, "PA7_Speaker_Screw_1_%d.png"},
                                                    Order{leftScrew, rightScrew, "PA7_Speaker_Screw_2_%d.png"}}) {
        SCOPED_TRACE(firstScrew);
        // Each order starts again from the chooser, so the second pass finds the speaker unmended.
        playUpToTasks(7, "pool");
        patchTube();
        openTask(1, "View_7_Speaker_Popup");
        const auto expectScrewdriverMisses = [this](Vec2 point) {
            carry(screwdriverIcon, point);
            EXPECT_TRUE(inputIsOn());
            EXPECT_FALSE(sees("PA7_Speaker_Tool_1.png") || sees("PA7_Speaker_Tool_2.png"));
        };

        expectScrewdriverMisses(nowhere);
        turnScrew(first);
        EXPECT_FALSE(sees(sprite(numbered(firstScrew, 3))));
        // This screw is already out, so the screwdriver must do nothing at the very point where it
        // has just worked.
        expectScrewdriverMisses(first);
        carry(oldCone, {518, 265});
        EXPECT_TRUE(sees(sprite(oldCone))) << "one screw still holds it";
        turnScrew(second);

        // The old cone still fills the socket, so the new one goes back to its place. Dropped away
        // from its own target, the old one returns to the socket.
        carry(newCone, socket);
        carry(oldCone, nowhere);
        EXPECT_EQ(sprite(oldCone).position(), socket);
        EXPECT_EQ(sprite(newCone).position(), (Vec2{685, 265}));
        swapCones();
        EXPECT_EQ(sprite(newCone).position(), socket);
        // With the new cone in, the screw is back in its loose state, ready to be turned a second
        // time.
        EXPECT_TRUE(sees(numbered(firstScrew, 3)));

        turnScrew(first);
        EXPECT_FALSE(sees(sprite(numbered(firstScrew, 1))));
        expectScrewdriverMisses(first);
        // turnScrew would wait for the input and use up the time that expectClosesAfter measures
        // from the drop.
        carry(screwdriverIcon, second);
        expectClosesAfter(3);
    }
}

TEST_F(SwimmingPool, BurgerAnswersOnlyAFingerLiftedOffTheRightThing) {
    playUpToTasks(7, "pool");
    patchTube();
    mendSpeaker();
    openTask(2, "View_7_Burger_Popup");
    forgetEvents();
    for (const auto* tooSoon : {"PA7_Burger_Tikki_1.png", "PA7_Burger_Tool_2.png", "PA7_Burger_Tool_3.png"}) {
        tap(tooSoon);
    }
    // A finger put down on the right thing but lifted elsewhere is no tap, so the button stays
    // silent.
    carry("PA7_Burger_Tool_1.png", nowhere);
    EXPECT_EQ(timesHeard(sounds::button), 0);

    tap("PA7_Burger_Tool_1.png");
    wait(1.9f);
    EXPECT_TRUE(sees("PA7_Burger_Tikki_1.png"));
    wait(0.5f);
    tap("PA7_Burger_Tikki_2.png");
    EXPECT_TRUE(sees("PA7_Burger_Texture_1.png")) << "input is still off";
    // The one sound belongs to the first tap; the tap made while the input was off adds none.
    EXPECT_EQ(timesHeard(sounds::button), 1);
}

}  // namespace
}  // namespace game
