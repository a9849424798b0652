// The room skeleton, played in the bedroom.
#include "cleaning/Dustbin.h"
#include "cleaning/TaskPopup.h"
#include "support/RoomPlayer.h"

using namespace engine;

namespace game {
namespace {

// Each test begins in a newly entered bedroom, because the constructor enters room 1. Tests that
// need another room or a fresh one enter it themselves.
class RoomSkeleton : public RoomPlayer {
protected:
    RoomSkeleton() { enterRoom(1); }

    static Vec2 hand() { return sprite("Hand_Indication.png").position(); }
    static int arrowsShown() {
        return static_cast<int>(
            std::ranges::count_if(sprites("arrow.png"), [](Sprite* arrow) { return sees(*arrow); }));
    }
    // Only the overlay that is added first ever shows its hand.
    static bool handIsWorking() { return sprite("Hand_Indication.png").isRunningActions(); }
};

TEST_F(RoomSkeleton, TrashCountsWhenItOnlyGrazesTheBinAndHopsHomeOtherwise) {
    Sprite& trash = member(sheet().trash, 0);
    const Vec2 home = trash.position();
    const Rect bin = sprite("PA_Dustbin.png").box();
    // Half the width of the trash at one and a half times its resting size: a piece 40 wide
    // reaches 30 to either side. It is measured before the trash is picked up.
    const float reach = trash.box().width() * 1.5f / 2;
    // The thing rides off the finger by carryOffset, so the offset is taken away to bring the
    // thing itself, and not the finger, to x.
    const auto dropAt = [&](float x) { drag(centreOf(trash), inRoom(Vec2{x, bin.centre().y} - carryOffset)); };

    // Two units short of touching the bin's left edge; the second drop overlaps it by two.
    dropAt(bin.left - reach - 2);
    EXPECT_EQ(timesHeard(sounds::miss), 1);
    // The hop home is still under way after 0.25 s and over by 0.35 s. A tap in between must not
    // pick the trash up.
    wait(0.25f);
    forgetEvents();
    tap(trash);
    EXPECT_EQ(timesHeard(sounds::tap), 0) << "it is still in the air";
    wait(0.1f);
    EXPECT_EQ(trash.position(), home);
    EXPECT_THAT(texts(), testing::ElementsAre("11"));

    dropAt(bin.left - reach + 2);
    EXPECT_EQ(timesHeard(sounds::intoBin), 1);
    EXPECT_THAT(texts(), testing::ElementsAre("10"));
    // The counter has already gone down at the drop; the picture gets a little longer to
    // disappear.
    wait(0.6f);
    EXPECT_FALSE(trash.isVisible());
}

TEST_F(RoomSkeleton, AThingFitsOnlyItsOwnPlaceWhoseGhostShowsWhileItIsHeld) {
    Sprite& item = member(sheet().moveItems, 0);
    const Sprite& place = member(sheet().arranged, 0);
    down(centreOf(item));
    // The ghost's opacity tells the state of a place: 150 while its thing is held, 0 when it is
    // let go elsewhere, 255 once the thing is in.
    EXPECT_EQ(place.opacity(), 150);
    // A real place, but that of the third thing, so it must count as a miss for the first.
    move(inRoom(sheet().arranged.places[2] - carryOffset));
    up(windowCentre);
    wait(0.4f);
    EXPECT_EQ(item.position(), sheet().moveItems.places[0]);
    EXPECT_EQ(place.opacity(), 0);
    EXPECT_EQ(timesHeard(sounds::miss), 1);

    placeMoveItem(0);
    EXPECT_EQ(place.opacity(), 255);
    EXPECT_EQ(timesHeard(sounds::success), 1);
    EXPECT_EQ(member(sheet().arranged, 1).opacity(), 0);
}

TEST_F(RoomSkeleton, AThingWhoseTouchIsCancelledOffTheScreenIsNotLeftThere) {
    const Sprite& trash = member(sheet().trash, 0);
    down(centreOf(trash));
    // Left of the screen's edge, where no finger could fetch the trash back if the cancel left it
    // there.
    harness().touch(TouchPhase::Moved, {-300, 400}, 0);
    cancel();
    // Touching another piece straight away must not keep the first from getting home.
    tap(member(sheet().trash, 1));
    wait(0.4f);
    EXPECT_EQ(trash.position(), sheet().trash.places[0]);
}

TEST_F(RoomSkeleton, HintsPointAtTrashFirstAndThePanelWaitsForEverything) {
    placeMoveItem(4);
    EXPECT_NEAR(hand().y, sheet().trash.places[0].y, 5);
    // Stops before 0, so that one thing is still out of place when the last trash is binned and
    // the hint has something to move on to.
    for (std::size_t i = 3; i > 0; --i) placeMoveItem(i);
    for (std::size_t i = sheet().trash.places.size(); i-- > 0;) binTrash(i);
    wait(3);
    EXPECT_EQ(hand(), sheet().moveItems.places[0]);
    EXPECT_FALSE(sees("PA_Dustbin.png"));
    EXPECT_FALSE(sees("PA_Panel.png"));

    placeMoveItem(0);  // Takes 0.4 s after the drop.
    // The panel is still out of sight 1.05 s after the last thing is placed, and at its resting
    // place 0.3 s later.
    wait(1.05f);
    EXPECT_FALSE(sees("PA_Panel.png"));
    wait(0.3f);
    EXPECT_EQ(sprite("PA_Panel.png").position(), (Vec2{56, 375}));
    EXPECT_FALSE(handIsWorking());
}

TEST_F(RoomSkeleton, EachToolTakesItsNumberOfMovesAndSoundsAtItsOwnPace) {
    struct Case {
        std::size_t slot;
        int moves;
        std::string_view sound;
        int times;
    };
    tidy();
    for (const auto& [slot, moves, sound, times] : {
             Case{0, 123, sounds::towel, 5},
             Case{1, 1, sounds::sweep, 1},
             Case{2, 123, sounds::vacuum, 5},
             Case{3, 123, sounds::cobweb, 1},
             Case{4, 123, sounds::brush, 5},
         }) {
        SCOPED_TRACE(slot);
        const Sprite& dirt = member(sheet().slots[slot].dirt, 0);
        // The tool's working end lies away from the finger, so the finger is put where that end
        // meets the dirt.
        const Vec2 finger = fingerFor(slot, dirt.position());
        forgetEvents();
        pickTool(slot);
        // One move short of the number must leave the dirt in sight, and the next one must finish
        // it. For the sweep this first rub has no moves at all.
        rub(finger, moves - 1);
        EXPECT_TRUE(sees(dirt));
        rub(finger, 1);
        EXPECT_FALSE(sees(dirt));
        EXPECT_EQ(timesHeard(sound), times);
        // The cobweb's sound is the one that loops, which is why it starts once in 123 moves while
        // the towel, vacuum and brush are heard five times. Letting go has to stop it.
        EXPECT_EQ(isLooping(sound), sound == sounds::cobweb);
        up(finger);
        EXPECT_FALSE(isLooping(sound));
        wait(0.5f);
    }
}

TEST_F(RoomSkeleton, AToolRubsOnlyItsOwnDirtAndCanBePutDownAndTakenUpAgain) {
    tidy();
    const Sprite& stain = member(sheet().slots[0].dirt, 0);
    // A stain for the first tool, rubbed with the third: ten moves must not fade it at all.
    pickTool(2);
    rub(fingerFor(2, stain.position()), 10);
    EXPECT_EQ(stain.opacity(), 255);
    up(windowCentre);
    wait(0.5f);

    // One move takes 2 off the opacity, and the loss is kept when the tool is put down: 255, then
    // 253, then 251.
    for (const int opacity : {253, 251}) {
        forgetEvents();
        pickTool(0);
        // The arrows are counted after a frame has passed with the tool in hand.
        step();
        EXPECT_EQ(arrowsShown(), 3);
        rub(fingerFor(0, stain.position()), 1);
        EXPECT_LT(arrowsShown(), 3);
        up(windowCentre);
        EXPECT_EQ(arrowsShown(), 0);
        EXPECT_EQ(stain.opacity(), opacity);
        EXPECT_EQ(timesHeard(sounds::towel), 1) << "putting the tool down reopens the sound gate";
        wait(0.3f);
    }
}

TEST_F(RoomSkeleton, AFinishedToolStaysInThePanelAndTasksWaitForTheLastRelease) {
    tidy();
    // Leaves the fifth tool's dirt, so the room is not clean yet and a tap on a task must do
    // nothing.
    for (std::size_t slot = 0; slot < 4; ++slot) cleanWith(slot);
    EXPECT_EQ(sprite(tools::towel.carried.picture).opacity(), 180);
    pickTool(0);
    step(5);
    EXPECT_FALSE(sees(tools::towel.carried.inHand()));
    up(windowCentre);

    const Vec2 firstTask = inRoom(sheet().tasks[0].object.position);
    tap(firstTask);
    EXPECT_FALSE(taskPopupIsOpen());
    pickTool(4);
    // The last dirt goes while the finger is still down. The hint and the tasks start at the
    // release, so the hand is checked on both sides of it.
    for (const Vec2 place : sheet().slots[4].dirt.places) rub(fingerFor(4, place), 123);
    EXPECT_FALSE(handIsWorking());
    up(windowCentre);
    EXPECT_EQ(hand(), sheet().tasks[0].object.position);
    tap(firstTask);
    EXPECT_TRUE(taskPopupIsOpen());
}

// The popup's touches are its own, even where the room's back button lies beneath it.
TEST_F(RoomSkeleton, KeepsStillUnderATaskPopup) {
    tidy();
    clean();
    openTask(0, "View1_Pillow_Popup");
    tap(centreOf(sprite("LS_Back.png")));
    // Long enough to tell: outside a popup the same tap has led to the chooser after 0.25 s.
    wait(1);
    EXPECT_EQ(scene(), "View1_BedRoom");
    EXPECT_TRUE(isOpen("View1_Pillow_Popup"));
}

// It is kept free along the foot of the room, but it is still part of the screen.
TEST_F(RoomSkeleton, TheStripAlongTheFootDimsWithTheRoomUnderEveryPopup) {
    tidy();
    clean();
    EXPECT_NEAR(stripBrightness(), 1, 0.02);
    openTask(0, "View1_Pillow_Popup");
    EXPECT_LT(stripBrightness(), 0.3f);

    // The room is left and entered anew, so it has to be tidied and cleaned a second time before
    // its tasks can be solved.
    back();
    enterRoom(1);
    tidy();
    clean();
    // Reports the tasks as solved straight to the room, without playing their popups.
    for (std::size_t task = 0; task < sheet().tasks.size(); ++task) room().taskSolved();
    expectRoomFinished();
    EXPECT_LT(stripBrightness(), 0.3f);
}

TEST_F(RoomSkeleton, TheBackKeyLeavesCleanlyInEveryPhase) {
    // Something in the hand, a tool whose sound loops, an open popup, and a tidied room with
    // nothing held.
    const std::function<void()> phases[] = {
        [&] { down(centreOf(member(sheet().trash, 0))); },
        [&] { tidy(), pickTool(3); },
        [&] { tidy(), clean(), tap(inRoom(sheet().tasks[0].object.position)), waitForInput(); },
        [&] { tidy(); },
    };
    for (const auto& reach : phases) {
        reach();
        back();
        step();
        EXPECT_EQ(scene(), "LevelScreen");
        EXPECT_FALSE(isLooping(sounds::cobweb));
        // The next phase starts from an untouched room.
        enterRoom(1);
    }
    tap("LS_Back.png");
    wait(0.25f);
    EXPECT_EQ(scene(), "LevelScreen");
}

TEST_F(RoomSkeleton, AFinishedRoomCanBeReplayedAfreshOrLeftForTheChooser) {
    const auto finishRoom = [&] {
        tidy();
        clean();
        for (std::size_t task = 0; task < sheet().tasks.size(); ++task) room().taskSolved();
        expectRoomFinished();
    };
    // Leaves the bedroom of the constructor, so that the replay must come back to the room that
    // was played and not to the first one.
    enterRoom(3);
    finishRoom();
    // The back button lies under the dimmer now, and a tap on it must not leave the room.
    tap("LS_Back.png");
    wait(1);
    ASSERT_TRUE(isOpen("LevelComplete")) << "the dimmer keeps the room still";

    tap("LCS_Replay.png");
    waitForScene("LoadingScreen");
    EXPECT_FALSE(director().isFading());
    waitForScene("View2_BathRoom");
    wait(1.6f);
    // The count is back at its start, so nothing of the finished round was carried over.
    EXPECT_THAT(texts(), testing::ElementsAre("10"));

    finishRoom();
    tap("LCS_LevelScreen.png");
    waitForScene("LoadingScreen");
    waitForScene("LevelScreen");
}

TEST_F(RoomSkeleton, ASheetThatItCannotPlayIsRefusedWhenTheRoomIsBuilt) {
    struct BadRoom : Room {
        explicit BadRoom(const RoomSheet& sheet) : Room(sheet) {}
    };
    struct Case {
        std::function<void(RoomSheet&)> spoil;
        std::string_view fault;
    };
    for (const auto& [spoil, fault] : {
             Case{[](RoomSheet& bad) { std::erase(bad.backToFront, Tier::Controls); },
                  "leaves Controls out of backToFront"},
             Case{[](RoomSheet& bad) { std::erase(bad.backToFront, Tier::Task3); }, "leaves Task3 out"},
             Case{[](RoomSheet& bad) {
                      // Gives the sheet scenery without giving the scenery a tier to be drawn in.
                      bad.scenery.push_back({"PA1_BG.png", windowCentre});
                  },
                  "leaves Scenery out"},
             Case{[](RoomSheet& bad) { bad.backToFront.push_back(Tier::Trash); }, "lays out Trash more than once"},
             Case{[](RoomSheet& bad) { bad.arranged.places.pop_back(); }, "not one arranged place for each"},
             Case{[](RoomSheet& bad) { bad.trash.places.resize(bad.moveItems.places.size() - 1); },
                  "more things out of place than pieces of trash"},
             Case{[](RoomSheet& bad) {
                      bad.trash.variants = {1, 2};
                  },
                  "fewer variants than places"},
         }) {
        // Each case spoils its own copy, so one fault cannot hide behind another.
        RoomSheet bad = sheet();
        spoil(bad);
        // The message must name the background picture as well as the fault, which tells whose
        // sheet is wrong.
        EXPECT_THAT([&] { Screen::open<BadRoom>(Harness::screen(), 0, bad); },
                    testing::ThrowsMessage<SheetError>(
                        testing::AllOf(testing::HasSubstr("PA1_BG.png"), testing::HasSubstr(fault))));
    }
}

// A popup that ends at once, keeping input off for as long as a popup may.
class EndsWithInputOff : public TaskPopup {
    // The content is nothing but a timer, which ends the popup after 1.5 s without a touch.
    void addContent() override { scheduleOnce(&EndsWithInputOff::end, 1.5f); }
    void end() { finish(0, Ending::InputStaysOff); }
};

TEST_F(RoomSkeleton, OnlyAfterTheLastTaskDoesInputStayOffUntilTheRoomIsFinished) {
    struct TwoTaskRoom : Room {
        explicit TwoTaskRoom(const RoomSheet& sheet) : Room(sheet) {}
    };
    RoomSheet twoTasks = sheet();
    twoTasks.tasks.resize(2);
    for (Task& task : twoTasks.tasks) task.openPopup = opens<EndsWithInputOff>;
    // The third task is gone, so its tier goes from the drawing order as well.
    std::erase(twoTasks.backToFront, Tier::Task3);
    auto scene = std::make_unique<Node>();
    // Opened by hand in a scene of its own, because enterRoom would not use the changed sheet.
    Screen::open<TwoTaskRoom>(*scene, 0, twoTasks);
    director().replaceScene(std::move(scene));
    wait(2.5f);
    tidy();
    clean();

    openTask(0, "EndsWithInputOff");
    waitUntil([] { return !taskPopupIsOpen(); }, "the first task to end");
    step();
    // The popup ended with input off, yet the room has to turn it on again while a task is left.
    EXPECT_TRUE(inputIsOn()) << "the second task is open to a tap";

    openTask(1, "EndsWithInputOff");
    waitUntil([] { return !taskPopupIsOpen(); }, "the last task to end");
    // Stops at whichever comes first. Had input come back before the end, LevelComplete would not
    // be open yet and the next check would fail.
    waitUntil([] { return inputIsOn() || isOpen("LevelComplete"); }, "input or the end");
    EXPECT_TRUE(isOpen("LevelComplete")) << "input stayed off until the room was finished";
    waitForInput();
}

}  // namespace
}  // namespace game
