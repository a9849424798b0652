/*
 * Plays a room with two tasks: a sign that gets a new board, nails and hammer blows, and a boat
 * that is sprayed, wiped and pumped up. The tests reach them through reachSign and reachBoat, the
 * second of which mends the whole sign first because the boat stays locked until then. Targets are
 * given in popup coordinates and go through inPopup on their way to the finger, while tools are
 * taken up wherever their sprites lie. The wash helpers keep one touch down from patch to patch,
 * and letting go sends the tool home.
 */
#include "support/RoomPlayer.h"

using namespace engine;

namespace game {
namespace {

constexpr auto newBoard = "PA5_Board_Pnl_1.png";
constexpr auto nails = "PA5_Board_Pnl_2.png";
constexpr auto hammer = "PA5_Board_Pnl_3.png";
constexpr auto spray = "PA4_Cage_PnlTool_1.png";
constexpr auto towel = "PA3_Fridge_PnlTool_1.png";
constexpr auto pump = "PA5_Boat_PnlTool_1.png";
constexpr auto ring = "round_indication.png";

constexpr Vec2 gap{516, 513};
constexpr Vec2 leftHole{379, 536};
constexpr Vec2 rightHole{650, 551};
constexpr Vec2 valve{598, 395};
// A drop point clear of the gap, both holes and the valve.
constexpr Vec2 nowhere{150, 330};
constexpr std::array<Vec2, 6> foam{{{474, 481}, {321, 452}, {425, 446}, {571, 516}, {608, 485}, {671, 486}}};

class Beach : public RoomPlayer {
protected:
    // Can be called again within one test: the room starts afresh with its sign broken, even if it
    // was mended before.
    void reachSign() {
        playUpToTasks(5, "beach");
        openTask(0, "View_5_Board_Popup");
    }
    void reachBoat() {
        reachSign();
        carry(newBoard, gap);
        // Both nails go in before the first blow, because the hammer is refused while a hole is
        // empty.
        for (const Vec2 hole : {leftHole, rightHole}) carry(nails, hole);
        for (const Vec2 hole : {leftHole, rightHole}) strike(hole);
        openTask(1, "View_5_Boat_Popup");
    }

    void carry(std::string_view tool, Vec2 to) { drag(centreOf(sprite(tool)), inPopup(to)); }
    // The hammer is held by its butt.
    static Vec2 gripFor(Vec2 hole) { return hole + Vec2{60, 0}; }
    // Input is off while the blows fall, so this waits before the next touch. After the second
    // nail, input returns with the popup already closed, which lets reachBoat open the boat at
    // once.
    void strike(Vec2 hole) {
        carry(hammer, gripFor(hole));
        waitForInput();
    }
    // The spray lands up and to the right of the finger: to cover a patch at {474, 481} the finger
    // goes to {434, 391}.
    void sprayAt(Vec2 patch, int moves) { rub(inPopup(patch - Vec2{40, 90}), moves); }
    // The towel wipes 100 units above the finger, so for the same patch the finger is at {474,
    // 381}.
    void wipeAt(Vec2 patch, int moves) { rub(inPopup(patch - Vec2{0, 100}), moves); }
    void sprayAll() {
        down(centreOf(sprite(spray)));
        // 24 moves bring a patch of foam to opacity 120 and 48 to the full 255, so one pass is
        // enough for each patch.
        for (const Vec2 patch : foam) sprayAt(patch, 48);
        up(windowCentre);
    }
    void wipeAll() {
        down(centreOf(sprite(towel)));
        // Wiping takes off 2 steps of opacity per move, so 123 moves take off 246 of 255, enough
        // for the dirt to vanish.
        for (const Vec2 patch : foam) wipeAt(patch, 123);
        up(windowCentre);
    }

    // Several sprites share one picture and are told apart by their places. The places keep the
    // order in which sprites lists them, so ElementsAre checks that order too.
    static std::vector<Vec2> seenAt(std::string_view picture) {
        std::vector<Vec2> places;
        for (const Sprite* each : sprites(picture)) {
            if (sees(*each)) places.push_back(each->position());
        }
        return places;
    }
    // The position is checked while the finger is still down, because a tool that followed the
    // finger and then went home would look untouched after the release. Events are cleared for
    // each tool, so a caller's later counts start from the last one.
    void expectOutOfTurn(std::initializer_list<const char*> tools) {
        for (const char* tool : tools) {
            const Vec2 home = sprite(tool).position();
            forgetEvents();
            down(centreOf(sprite(tool)));
            move(inPopup(gap));
            EXPECT_EQ(sprite(tool).position(), home) << tool;
            up(inPopup(gap));
            EXPECT_EQ(timesHeard(sounds::tap), 0) << tool;
        }
    }
    // Neither a drop in the wrong place nor a mere tap does the tool's work.
    void expectMisses(std::string_view tool) {
        const Vec2 home = sprite(tool).position();
        forgetEvents();
        carry(tool, nowhere);
        EXPECT_EQ(sprite(tool).position(), home) << tool;
        tap(tool);
        EXPECT_EQ(sprite(tool).position(), home) << tool;
        // One tap sound for taking the tool up to drag it and one for the mere tap.
        EXPECT_EQ(timesHeard(sounds::tap), 2) << tool;
    }
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Beach, PlaysFromTheChooserToTheEnd) {
    loseTheFirstTouchOfEveryStage();
    keepTheWorkAboveTheTray();
    playUpToTasks(5, "beach");
    tap("PA5_Boat_1.png");
    EXPECT_FALSE(taskPopupIsOpen()) << "the sign comes first";

    openTask(0, "View_5_Board_Popup");
    shot("beach-board-1-broken");
    carry(newBoard, gap);
    carry(nails, leftHole);
    // The drag is spelled out so that the shot shows a nail still held between the holes.
    down(centreOf(sprite(nails)));
    move(inPopup({560, 420}));
    wait(0.8f);
    shot("beach-board-2-nails");
    move(inPopup(rightHole));
    up(inPopup(rightHole));
    strike(leftHole);
    // Uses carry and not strike, which would wait until the blows were over and leave nothing to
    // photograph.
    carry(hammer, gripFor(rightHole));
    wait(0.6f);
    shot("beach-board-3-hammer");
    waitForPopupToClose();
    // Four blows for each of the two nails.
    EXPECT_EQ(timesHeard(sounds::hammer), 8);
    tap("PA5_Board_2.png");
    EXPECT_FALSE(taskPopupIsOpen()) << "the sign is mended";

    openTask(1, "View_5_Boat_Popup");
    shot("beach-boat-1-dirty");
    down(centreOf(sprite(spray)));
    // One patch is sprayed in full and the next only in part for a shot of unfinished work;
    // sprayAll then goes over all six.
    sprayAt(foam[1], 48);
    sprayAt(foam[0], 30);
    shot("beach-boat-2-spraying");
    up(windowCentre);
    sprayAll();
    down(centreOf(sprite(towel)));
    wipeAt(foam[1], 60);
    shot("beach-boat-3-wiping");
    up(windowCentre);
    wipeAll();
    carry(pump, nowhere);
    wait(1.5f);
    shot("beach-boat-4-washed");
    carry(pump, valve);
    // The pumping ends about 2.4 seconds after the drop and the popup closes about 3.9 seconds
    // after it, so the two shots, at 1.3 and 3.3 seconds, fall on either side of the first and
    // before the second.
    wait(1.3f);
    shot("beach-boat-5-pumping");
    wait(2);
    shot("beach-boat-6-firm");
    waitForPopupToClose();
    EXPECT_TRUE(sees("PA5_Boat_2.png"));
    wait(0.9f);
    shot("beach-mended");
    expectRoomFinished();
}

TEST_F(Beach, TheSignsToolsWaitTheirTurnAndGoBackAfterAMiss) {
    reachSign();
    expectOutOfTurn({nails, hammer});
    expectMisses(newBoard);
    EXPECT_FALSE(sees("PA5_Board_Part.png"));
    EXPECT_FALSE(sees("PA5_Board_Nail_Hole.png"));

    carry(newBoard, gap);
    EXPECT_TRUE(sees("PA5_Board_Part.png"));
    EXPECT_THAT(seenAt("PA5_Board_Nail_Hole.png"), ElementsAre(leftHole, rightHole));
    expectMisses(nails);
    wait(0.2f);
    // With both holes empty the ring marks the left one. It goes out as that nail lands and takes
    // a moment to come up at the other hole.
    EXPECT_THAT(seenAt(ring), ElementsAre(leftHole));
    carry(nails, leftHole);
    EXPECT_THAT(seenAt(ring), IsEmpty());
    expectOutOfTurn({hammer});

    carry(nails, rightHole);
    expectOutOfTurn({nails});
    expectMisses(hammer);
    wait(1);
    EXPECT_EQ(timesHeard(sounds::hammer), 0);
}

TEST_F(Beach, NailsAreSetAndDrivenInEitherOrderAndEachOnlyOnce) {
    for (const auto& [first, second] : {std::pair{leftHole, rightHole}, std::pair{rightHole, leftHole}}) {
        SCOPED_TRACE(first.x);
        reachSign();
        carry(newBoard, gap);
        carry(nails, first);
        // A second nail dropped on a filled hole is not set, so only one is seen there.
        carry(nails, first);
        wait(0.2f);
        EXPECT_THAT(seenAt("PA5_Nail_Ani_1.png"), ElementsAre(first));
        EXPECT_THAT(seenAt(ring), ElementsAre(second));
        carry(nails, second);

        forgetEvents();
        carry(hammer, gripFor(first));
        // The first nail's blows hold input off until between 1.45 and 1.55 seconds.
        wait(1.45f);
        EXPECT_FALSE(inputIsOn());
        wait(0.1f);
        EXPECT_THAT(seenAt("PA5_Nail_Ani_4.png"), ElementsAre(first));
        EXPECT_EQ(sprite(hammer).position(), (Vec2{755, 242}));
        // Striking a driven nail again adds no blows, so the count stays at 4.
        carry(hammer, gripFor(first));
        wait(1);
        EXPECT_EQ(timesHeard(sounds::hammer), 4);

        carry(hammer, gripFor(second));
        // After the last nail input stays off longer, about 2 seconds, and returns only with the
        // popup closed.
        wait(1.95f);
        EXPECT_FALSE(inputIsOn());
        EXPECT_TRUE(taskPopupIsOpen());
        wait(0.1f);
        EXPECT_TRUE(inputIsOn());
        EXPECT_FALSE(taskPopupIsOpen());
    }
}

TEST_F(Beach, TheWashGoesOnFromWhereItWasLeft) {
    reachBoat();
    const Sprite& patch = sprite("PA4_Cage_Bubble_2.png");
    const Sprite& dirt = sprite("PA5_Boat_Dust_2.png");
    expectOutOfTurn({towel, pump});
    // Two strokes of 24 moves with a release between them add up: the second starts from 120 and
    // not from nothing.
    for (const int opacity : {120, 255}) {
        down(centreOf(sprite(spray)));
        sprayAt(patch.position(), 24);
        EXPECT_TRUE(isLooping(sounds::spray));
        up(windowCentre);
        EXPECT_FALSE(isLooping(sounds::spray));
        EXPECT_EQ(patch.opacity(), opacity);
        EXPECT_EQ(sprite(spray).position(), (Vec2{334, 283}));
    }
    expectOutOfTurn({towel});

    sprayAll();
    wait(0.3f);
    EXPECT_FALSE(isLooping(sounds::spray));
    EXPECT_FALSE(sees(spray));
    expectOutOfTurn({pump});
    down(centreOf(sprite(towel)));
    // The towel works only where there is foam, so these moves leave the dirt at 255. The next 20,
    // on a patch, take it to 255 - 2 * 20 = 215.
    wipeAt({420, 330}, 20);
    EXPECT_EQ(dirt.opacity(), 255) << "there is no foam there";
    wipeAt(patch.position(), 20);
    up(windowCentre);
    EXPECT_EQ(dirt.opacity(), 215);
    EXPECT_EQ(sprite(towel).position(), (Vec2{511, 233}));

    wipeAll();
    EXPECT_FALSE(sees(dirt));
    EXPECT_FALSE(sees("PA5_Boat_Dust_1.png"));
}

TEST_F(Beach, ThePumpWorksOnlyOnTheFlatTubeAndKeepsInputOffUntilThePopupCloses) {
    reachBoat();
    sprayAll();
    wipeAll();
    expectMisses(pump);
    EXPECT_FALSE(isLooping(sounds::pump));

    carry(pump, valve);
    EXPECT_THAT(seenAt(ring), IsEmpty());
    // Measured from the drop, the pumping ends between 2.35 and 2.45 seconds and the popup closes
    // between 3.85 and 3.95, with input still off until then.
    wait(2.35f);
    EXPECT_TRUE(isLooping(sounds::pump));
    EXPECT_TRUE(sees("PA5_Boat_Ani_3.png"));
    wait(0.1f);
    EXPECT_FALSE(isLooping(sounds::pump));
    EXPECT_FALSE(sees("PA5_Boat_Ani_3.png"));
    wait(1.4f);
    EXPECT_FALSE(inputIsOn());
    wait(0.1f);
    EXPECT_FALSE(taskPopupIsOpen());
}

TEST_F(Beach, LeavingWithAPopupOpenDoesNotFreezeTheNextRoom) {
    // Tries both coming back to the room that was left and going on to another. Binning trash
    // works only if touches are taken again.
    for (const int next : {5, 6}) {
        SCOPED_TRACE(next);
        reachSign();
        back();
        waitForScene("LevelScreen");
        waitForInput();
        enterRoom(next);
        binTrash(0);
    }
}

}  // namespace
}  // namespace game
