// Input pauses belong to the screen that takes them, and end by themselves.
#include "shell/Screen.h"
#include "support/Stage.h"

using namespace engine;

namespace game {
namespace {

// init() adds nothing, so a pause seen in these tests comes from Screen itself or from a call that
// the test makes.
class Probe : public Screen {
    void init() override {}
};

class InputPauses : public Stage {
protected:
    // Waits 1.05 s, just past the first second in which a new screen holds input off, so a test
    // starts with that pause over.
    Probe& openProbe() {
        Probe& probe = *Screen::open<Probe>(stage(), 0);
        wait(1.05f);
        return probe;
    }
};

TEST_F(InputPauses, EachEndsByItselfAndInputIsOffWhileAnyIsHeld) {
    Probe& probe = *Screen::open<Probe>(stage(), 0);
    EXPECT_FALSE(inputIsOn()) << "a new screen's first second";
    wait(1.05f);
    ASSERT_TRUE(inputIsOn());

    probe.pauseInput(0.5f);
    // Opening takes 1.05 s, so the half-second pause runs out inside this call.
    Probe& other = openProbe();
    EXPECT_TRUE(inputIsOn()) << "both the half second and the other's first second are over";
    other.pauseInput(0.3f);
    probe.pauseInput(1.0f);
    wait(0.5f);
    EXPECT_FALSE(inputIsOn()) << "one span is over, the other is not";
    // 0.5 + 0.55 = 1.05 s, just past the other screen's longer pause of 1 s.
    wait(0.55f);
    EXPECT_TRUE(inputIsOn());

    probe.pauseInput(2.0f);
    probe.pauseInput(0.2f);
    // If spans added up, or the longer one won, input would still be off after 0.25 s.
    wait(0.25f);
    EXPECT_TRUE(inputIsOn()) << "a newer span replaces the one running";
}

TEST_F(InputPauses, APauseEndsWithItsActionOrItsScreenHoweverTheyEnd) {
    Probe& probe = openProbe();
    auto& button = *probe.add<Sprite>("MoveDummy.png", windowCentre);
    button.run(probe.holdingInput(delay(10)));
    step();
    EXPECT_FALSE(inputIsOn());
    button.stopActions();
    step();
    EXPECT_TRUE(inputIsOn()) << "a stopped action lets go of its pause";

    button.run(probe.holdingInput(delay(0.5f)));
    wait(0.55f);
    EXPECT_TRUE(inputIsOn()) << "and so does one that ends";

    probe.holdInputToTheEnd();
    button.run(probe.holdingInput(delay(10)));
    probe.pauseInput(10);
    EXPECT_FALSE(inputIsOn());
    // No frame runs between the removal and the check, so the removal itself must let go of all
    // three pauses.
    probe.removeFromParent();
    EXPECT_TRUE(inputIsOn()) << "a removed screen takes its pauses with it at once";
}

TEST_F(InputPauses, APopupTakesInputOverFromItsOpener) {
    Probe& probe = openProbe();
    auto& button = *probe.add<Sprite>(square, windowCentre);
    probe.holdInputToTheEnd();
    probe.pauseInput(10);
    button.run(probe.holdingInput(delay(10)));
    // The two ten-second pauses have about 5 s left when the popup opens, so they can't have run
    // out by the check 1.05 s later.
    wait(5);
    EXPECT_FALSE(inputIsOn());
    Screen::open<Probe>(probe, 1);
    wait(0.95f);
    EXPECT_FALSE(inputIsOn()) << "the popup's own first second";
    wait(0.1f);
    EXPECT_TRUE(inputIsOn()) << "and none of the opener's pauses outlives it";
    probe.pauseInput(0.5f);
    EXPECT_FALSE(inputIsOn()) << "the opener may still pause input under its popup";
}

}  // namespace
}  // namespace game
