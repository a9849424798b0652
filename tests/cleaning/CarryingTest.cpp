// Where a carried thing rides, what it looks like in the hand, and where a miss leaves it, held to
// the numbers that the game is drawn for rather than to the code's own constants.
#include "cleaning/Rubbing.h"
#include "support/RoomPlayer.h"

using namespace engine;

namespace game {
namespace {

class Carrying : public RoomPlayer {
protected:
    // The invisible marker at a held tool's working end, the frontmost one's, in its parent's space.
    static Vec2 marker() {
        const auto found = sprites("MoveDummy.png");
        const auto marker = std::ranges::find_if(found.rbegin(), found.rend(), [](const Sprite* sprite) {
            return dynamic_cast<const Rubbing*>(sprite->parent()) != nullptr;
        });
        if (marker == found.rend()) throw std::runtime_error("no rub marker");
        return (*marker)->position();
    }
    // Where a point of the screen lies in a room, or in the open popup's content.
    static Vec2 roomPoint(Vec2 screen) { return room().toLocal(screen); }
    static Vec2 popupPoint(Vec2 screen) { return sprite("Common_Popup.png").parent()->toLocal(screen); }
};

TEST_F(Carrying, TrashAndThingsOutOfPlaceRideFortyUnitsAboveTheFinger) {
    open("View1_BedRoom");
    wait(1);
    for (const Family* family : {&sheet().trash, &sheet().moveItems}) {
        Sprite& thing = member(*family, 0);
        down(centreOf(thing));
        for (const Vec2 finger : {Vec2{500, 400}, Vec2{300, 600}}) {
            move(finger);
            EXPECT_THAT(thing.position(), IsNear(roomPoint(finger) + Vec2{0, 40})) << family->pattern;
        }
        cancel();
        wait(1);
    }
}

// The bedroom's five tools: where each sits from the finger, and its marker from it.
TEST_F(Carrying, EachRoomToolRidesAtItsGripWithItsMarkerAtItsWorkingEnd) {
    struct Grip {
        Vec2 tool;
        Vec2 marker;
    };
    const std::array<Grip, 5> grips{{
        {{0, -30}, {0, 105}},
        {{0, -30}, {-30, -90}},
        {{0, 0}, {-30, -90}},
        {{0, 0}, {-65, 105}},
        {{0, 0}, {10, -100}},
    }};
    open("View1_BedRoom");
    wait(1);
    tidy();
    for (std::size_t slot = 0; slot < grips.size(); ++slot) {
        const Tool& tool = sheet().slots[slot].tool;
        waitForInput();
        pickTool(slot);
        const Vec2 finger{700, 600};  // Over no dirt, so that nothing is finished.
        move(finger);
        const Sprite& inHand = sprite(tool.carried.inHand());
        EXPECT_THAT(inHand.position(), IsNear(roomPoint(finger) + grips[slot].tool)) << "slot " << slot + 1;
        EXPECT_THAT(marker(), IsNear(inHand.position() + grips[slot].marker)) << "slot " << slot + 1;
        up(finger);
        wait(1);
    }
}

// The towel rod: both things jump to the finger and ride exactly at it. A missed part goes home at
// once; a missed welder stays where it was let go.
TEST_F(Carrying, TheTowelRodsPartsRideAtTheFingerAndMissInTheirOwnWays) {
    enterRoom(3);
    tidy();
    clean();
    room().taskSolved();
    openTask(1, "View2_Hanger_Popup");
    const Vec2 spot = inPopup({200, 500});

    Sprite& part = sprite("PA2_Hanger_Pnl_BreakPart.png");
    const Vec2 offCentre = centreOf(part) + Vec2{10, 6};
    down(offCentre);
    EXPECT_THAT(part.position(), IsNear(popupPoint(offCentre))) << "it jumps to the finger";
    move(spot);
    EXPECT_THAT(part.position(), IsNear(popupPoint(spot)));
    up(spot);
    EXPECT_EQ(part.position(), (Vec2{340, 230})) << "a missed part is home at once";
    wait(0.5f);
    carry("PA2_Hanger_Pnl_BreakPart.png", {453, 552});
    waitForInput();

    Sprite& welder = sprite("PA2_Hanger_Welding_Machine.png");
    down(centreOf(welder));
    move(spot);
    EXPECT_THAT(welder.position(), IsNear(popupPoint(spot)));
    up(spot);
    wait(1);
    EXPECT_THAT(welder.position(), IsNear(popupPoint(spot))) << "a missed welder stays where it was let go";
}

// The cage: the spray rides 30 units above the finger with its nozzle's marker at (+40, +60); the
// welder 50 above, in its lit picture, and a miss sends it home in its own.
TEST_F(Carrying, TheCagesToolsRideAboveTheFinger) {
    enterRoom(4);
    tidy();
    clean();
    openTask(0, "View4_Cage_Popup");
    const Vec2 finger = inPopup({250, 600});
    down(centreOf(sprite("PA4_Cage_PnlTool_1.png")));
    move(finger);
    const Vec2 spray = sprites("PA4_Cage_PnlTool_1.png").back()->position();
    EXPECT_THAT(spray, IsNear(popupPoint(finger) + Vec2{0, 30}));
    EXPECT_THAT(marker(), IsNear(spray + Vec2{40, 60}));
    up(finger);
}

TEST_F(Carrying, TheCagesWelderIsLitInTheHandAndGoesHomeOnAMiss) {
    enterRoom(4);
    tidy();
    clean();
    openTask(0, "View4_Cage_Popup");
    // The wash: the spray works 30 + 60 units above the finger, the towel 50 + 50.
    for (const auto& [tool, reach, moves] : {std::tuple{"PA4_Cage_PnlTool_1.png", Vec2{40, 90}, 48},
                                             std::tuple{"PA3_Fridge_PnlTool_1.png", Vec2{0, 100}, 123}}) {
        down(centreOf(*sprites(tool).back()));
        for (const Vec2 place : {Vec2{508, 522}, Vec2{473, 464}, Vec2{513, 427}}) rub(inPopup(place - reach), moves);
        up(windowCentre);
        wait(0.3f);
    }
    const Vec2 finger = inPopup({250, 600});
    down(centreOf(sprite("PA4_Cage_PnlTool_2.png")));
    move(finger);
    const Sprite& welder = sprite("PA4_Cage_PnlTool_2_1.png");
    EXPECT_THAT(welder.position(), IsNear(popupPoint(finger) + Vec2{0, 50}));
    up(finger);
    EXPECT_EQ(welder.picture(), "PA4_Cage_PnlTool_2.png");
    EXPECT_EQ(welder.position(), (Vec2{691, 238}));
}

}  // namespace
}  // namespace game
