// A touch that the system takes away, as a phone does for a call or a pulled-down shade: whatever
// the finger held goes back where it came from, looped sounds stop, and nothing counts as dropped
// or tapped.
#include "support/RoomPlayer.h"

using namespace engine;

namespace game {
namespace {

// A corner where no dirt, target or button lies.
constexpr Vec2 farAway{1000, 745};

class LostTouch : public RoomPlayer {
protected:
    // Replays the record in order, and the last start or stop decides: start, stop, start gives
    // true. One flag is enough for several loops, because a single StopEffects clears it.
    bool loopIsLeftOn() {
        bool looping = false;
        for (const Event& event : harness().recorder().events) {
            if (event.kind == Event::Kind::LoopedSound) looping = true;
            if (event.kind == Event::Kind::StopEffects) looping = false;
        }
        return looping;
    }

    // Takes hold of whatever is at `point`, carries it away, and loses the touch.
    void holdAndLose(Vec2 point) {
        down(point);
        move(farAway);
        cancel();
    }
};

// The index counts from 0, but the printed name counts from 1: index 0 of View1_BedRoom prints as
// View1_BedRoom_Task1.
struct Task {
    std::string room;
    std::size_t index;
};

void PrintTo(const Task& task, std::ostream* stream) { *stream << task.room << "_Task" << task.index + 1; }

class LostTouchInATaskPopup : public LostTouch, public testing::WithParamInterface<Task> {
protected:
    void SetUp() override {
        open(GetParam().room);
        wait(1);
        tidy();
        clean();
        // Tasks are solved in order, so those before the wanted one are passed over without
        // playing them. For index 2, taskSolved() runs twice and the third task's object is then
        // tapped.
        for (std::size_t i = 0; i < GetParam().index; ++i) room().taskSolved();
        tap(inRoom(sheet().tasks.at(GetParam().index).object.position));
        // A fatal failure here makes GoogleTest skip the test body, so the tests can count on an
        // open popup.
        ASSERT_TRUE(taskPopupIsOpen());
        waitForInput();
    }

    // The centre of every picture of the popup that can be seen, front first.
    static std::vector<Vec2> everythingInThePopup() {
        std::vector<Vec2> places;
        // Looks at the direct children of the popup picture's parent, so the popup picture itself
        // is among them. Centres outside the design area are dropped, as no finger could reach
        // them.
        for (const auto& child : sprite("Common_Popup.png").parent()->children()) {
            if (sees(*child) && Rect::of(designSize).contains(centreOf(*child))) places.push_back(centreOf(*child));
        }
        std::ranges::reverse(places);
        return places;
    }
};

// Every picture is tried, so each of the popup's first tools and parts is held and lost in turn.
TEST_P(LostTouchInATaskPopup, PutsBackWhatWasHeldAndLeavesTheTaskAsItWas) {
    // Taken once, before the first touch, and compared after each loss, so a picture that fails to
    // return also shows up in later rounds.
    const auto before = popupLook();
    int held = 0;
    for (const Vec2 place : everythingInThePopup()) {
        down(place);
        move(farAway);
        // Adds 1 if carrying changed the popup's look. It has to be read before the touch is
        // cancelled, since afterwards all should look as before.
        held += popupLook() != before;
        cancel();
        // Gives whatever was held a second to travel home before the looks are compared.
        wait(1);
        EXPECT_EQ(popupLook(), before) << "after losing the touch at " << testing::PrintToString(place);
        EXPECT_FALSE(loopIsLeftOn()) << testing::PrintToString(place);
        ASSERT_TRUE(taskPopupIsOpen());
        ASSERT_TRUE(inputIsOn());
    }
    const bool isTappedOnly = GetParam().room == "View_7_Swimming" && GetParam().index == 2;  // The burger.
    // Without this check the loop would pass just as well if no touch ever took hold of a thing.
    // The one exempted popup may end with held at 0.
    if (!isTappedOnly) {
        EXPECT_GT(held, 0) << "nothing in the popup could be taken";
    }
}

// Borrows the set-up but is a suite of its own: tests written for the base suite do not run again
// for this one, and it needs its own instantiation below.
class SecondFingerInATaskPopup : public LostTouchInATaskPopup {};

// Whatever the first finger holds, a second one neither moves it, nor drops it, nor takes anything,
// and its lifting or its loss silences nothing that the first finger's tool is playing.
TEST_P(SecondFingerInATaskPopup, LeavesWhatTheFirstHoldsAlone) {
    const auto places = everythingInThePopup();
    for (const Vec2 place : places) {
        // Read anew in each round, so that a lasting change from an earlier round is not mistaken
        // for something now in hand.
        const auto before = popupLook();
        down(place);
        move(farAway);
        const auto holding = popupLook();
        // Where the first finger took nothing, there is nothing for the second to disturb, and the
        // place is skipped.
        if (holding != before) {
            // Clears the record after the pick-up, so that a StopEffects counted below can only
            // stem from the second finger's touches.
            forgetEvents();
            for (const Vec2 other : places) {
                // Each place is tried twice, with a lift and with a loss, as the two end a touch
                // in different ways. Five places make ten touches while the first finger goes on
                // holding.
                for (const bool isLost : {false, true}) {
                    down(other, 1);
                    move(windowCentre, 1);
                    isLost ? cancel(1) : up(windowCentre, 1);
                }
            }
            const std::string where = "while the first finger holds what was at " + testing::PrintToString(place);
            EXPECT_EQ(popupLook(), holding) << where;
            EXPECT_EQ(std::ranges::count(harness().recorder().events, Event::Kind::StopEffects, &Event::kind), 0)
                << where;
        }
        cancel();
        wait(1);
        ASSERT_TRUE(taskPopupIsOpen());
    }
}

// Turns each room's count into single tasks: a count of 3 gives indexes 0, 1 and 2. GoogleTest
// needs the list before any test runs, so it must not depend on a launched game.
std::vector<Task> everyTask() {
    std::vector<Task> tasks;
    for (const auto& [room, count] : everyRoomsTasks()) {
        for (std::size_t index = 0; index < count; ++index) tasks.push_back({room, index});
    }
    return tasks;
}

// The name comes from PrintTo above. GoogleTest wants such names unique and made of letters,
// digits and underscores, so a room's name has to fit that.
INSTANTIATE_TEST_SUITE_P(Every, LostTouchInATaskPopup, testing::ValuesIn(everyTask()),
                         [](const auto& info) { return testing::PrintToString(info.param); });
INSTANTIATE_TEST_SUITE_P(Every, SecondFingerInATaskPopup, testing::ValuesIn(everyTask()),
                         [](const auto& info) { return testing::PrintToString(info.param); });

class LostTouchInARoom : public LostTouch {
protected:
    void SetUp() override {
        open("View1_BedRoom");
        wait(1);
    }
};

TEST_F(LostTouchInARoom, TrashAndMoveItemsHopHomeAndTheHintComesBack) {
    for (const Family* family : {&sheet().trash, &sheet().moveItems}) {
        Sprite& thing = member(*family, 0);
        // Noted before the touch, so that a size changed for carrying is not taken for the proper
        // one.
        const Vec2 scale = thing.scale();
        holdAndLose(centreOf(thing));
        wait(3);
        EXPECT_EQ(thing.position(), family->places[0]) << thing.picture();
        EXPECT_EQ(thing.scale(), scale) << thing.picture();
        EXPECT_TRUE(sees("Hand_Indication.png")) << "the hint is back after " << thing.picture();
    }
    EXPECT_EQ(member(sheet().arranged, 0).opacity(), 0) << "nothing was placed";
    // Looks for the full number among all texts on the screen: with 5 pieces, one text must read
    // "5".
    EXPECT_THAT(texts(), testing::Contains(std::to_string(sheet().trash.places.size())))
        << "the bin still counts every piece";
}

TEST_F(LostTouchInARoom, AToolGoesBackToThePanelAndFallsSilent) {
    tidy();
    for (const auto& slot : sheet().slots) {
        const Tool& tool = slot.tool;
        // A tool has two pictures, one on the panel and one in the hand. After the loss the first
        // must be fully opaque again and the second out of sight.
        const Sprite& icon = sprite(tool.carried.picture);
        const Sprite& inHand = sprite(tool.carried.inHand());
        holdAndLose(centreOf(icon));
        wait(1);
        EXPECT_EQ(icon.opacity(), 255) << tool.carried.picture << " is back on the panel";
        EXPECT_FALSE(sees(inHand)) << tool.carried.inHand() << " has left the hand";
        EXPECT_FALSE(loopIsLeftOn()) << tool.carried.inHand();
    }
}

TEST_F(LostTouchInARoom, AToolTakenAgainWhileItFliesBackIsInTheHandAtOnce) {
    tidy();
    const Tool& tool = sheet().slots[0].tool;
    down(centreOf(sprite(tool.carried.picture)));
    up(farAway);
    step(14);  // The panel is back, and the tool is on its way off.
    down(centreOf(sprite(tool.carried.picture)));
    // Half a second at 60 frames a second, time enough for a flight that was not stopped to carry
    // the tool off from under the finger.
    step(30);
    // The first check rules out the spot at {-500, 0}, the second any other place left of the
    // screen's edge, where a tool still under way might be.
    EXPECT_THAT(centreOf(sprite(tool.carried.inHand())), testing::Not(IsNear(Vec2{-500, 0})));
    EXPECT_GT(sprite(tool.carried.inHand()).position().x, 0) << "it stays under the finger";
}

// A thing belongs to the finger that took it.
TEST_F(LostTouchInARoom, ASecondFingerNeitherMovesNorDropsNorTakesWhatTheFirstHolds) {
    Sprite& held = member(sheet().trash, 0);
    Sprite& other = member(sheet().trash, 1);
    const Vec2 otherHome = other.position();
    down(centreOf(held));
    move(windowCentre);
    const Vec2 inHand = held.position();
    down(centreOf(other), 1);
    move(farAway, 1);
    up(farAway, 1);
    wait(0.5f);
    EXPECT_EQ(held.position(), inHand) << "the second finger's moves and lift leave it in the first's hand";
    EXPECT_EQ(other.position(), otherHome) << "nothing else is taken meanwhile";
    // The first finger was last at the window's centre, so 50 to the right must shift the piece by
    // exactly 50. A piece that had followed the second finger would be off.
    move(windowCentre + Vec2{50, 0});
    EXPECT_EQ(held.position().x, inHand.x + 50) << "it still follows the first finger";
    // Sends the piece home before the room is tidied for the second half, which tries the same
    // with a tool.
    cancel();
    wait(1);

    tidy();
    const Tool& tool = sheet().slots[0].tool;
    down(centreOf(sprite(tool.carried.picture)));
    move(windowCentre);
    const Vec2 toolInHand = sprite(tool.carried.inHand()).position();
    down(farAway, 1);
    move(windowCentre + Vec2{0, 100}, 1);
    up(windowCentre + Vec2{0, 100}, 1);
    EXPECT_EQ(sprite(tool.carried.inHand()).position(), toolInHand);
    // A tool without a sound of its own has nothing to loop and passes by the second condition.
    EXPECT_TRUE(isLooping(tool.heldSound) || tool.heldSound.empty()) << "the tool is still in use";
    up(windowCentre);
}

TEST_F(LostTouch, TheRoomChooserGlidesOnAndEntersNoRoom) {
    open("LevelScreen");
    const Sprite& room = sprite(numbered("LS_Item_Dummy_%d.png", 1));
    const Vec2 start = centreOf(room);
    down(start);
    // Two moves make a drag of 120 in all, and the touch is lost without a lift.
    move(start - Vec2{60, 0});
    move(start - Vec2{120, 0});
    cancel();
    wait(3);
    EXPECT_EQ(scene(), "LevelScreen");
    EXPECT_LT(centreOf(room).x, start.x) << "the drag moved the view";
    enterRoom(1);
    EXPECT_EQ(scene(), "View1_BedRoom") << "a later tap still enters";
}

// These screens' buttons act when the finger lifts, so a lost press presses nothing.
class LostTouchOnAButton : public LostTouch, public testing::WithParamInterface<std::string> {};

TEST_P(LostTouchOnAButton, PressesNothing) {
    open(GetParam());
    const auto screensBefore = screens();
    std::vector<Vec2> places;
    // The places are collected before any is touched, because a touch may change the tree that is
    // being walked.
    Harness::screen().forEach([&](const Node& node) {
        if (dynamic_cast<const Sprite*>(&node) && sees(node) && Rect::of(designSize).contains(centreOf(node)))
            places.push_back(centreOf(node));
    });
    for (const Vec2 place : places) {
        forgetEvents();
        down(place);
        cancel();
        // Leaves time for a wrongly started change of screen to show itself.
        wait(1.5f);
        EXPECT_EQ(scene(), GetParam()) << testing::PrintToString(place);
        EXPECT_EQ(screens(), screensBefore) << testing::PrintToString(place);
        EXPECT_EQ(timesHeard(sounds::button), 0) << testing::PrintToString(place);
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, LostTouchOnAButton,
                         testing::Values("Main_LevelScreen", "LevelScreen", "HO_LevelScreen", "Tile_LevelScreen"));

}  // namespace
}  // namespace game
