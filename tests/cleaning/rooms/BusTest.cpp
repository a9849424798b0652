/*
 * Plays a room's three repairs in the order they unlock: a bus body patched, painted and sprayed,
 * a fan given three blades, and a mirror washed and reglazed. Tests of the later ones get there
 * through repairBody and mendFan, each of which returns with its popup closed. Places in a popup
 * are in its own coordinates and are turned into window points by inPopup. Exact numbers of moves
 * matter throughout: a rub one move short must leave its work unfinished.
 */
#include "support/RoomPlayer.h"

using namespace engine;

namespace game {
namespace {

constexpr auto patch = "PA8_Bus_PnlTool_1.png";
constexpr auto brushIcon = "PA8_Bus_PnlTool_2.png";
constexpr auto canIcon = "PA8_Bus_PnlTool_3.png";
constexpr auto paint = "PA8_Crack_Popup_Big2.png";
constexpr auto scratch = "PA8_Crack_Popup_2.png";

constexpr Vec2 hole{499, 586};
constexpr Vec2 belowScratch{663, 531};
constexpr std::array<Vec2, 3> bladePlaces{{{507, 538}, {579, 469}, {508, 399}}};
constexpr Vec2 sprayHome{334, 282};
constexpr Vec2 towelHome{513, 234};
constexpr Vec2 glassHome{686, 247};
constexpr Vec2 crack{593, 489};
constexpr Vec2 nowhere{250, 350};

class Bus : public RoomPlayer {
protected:
    // Starts from a place and not a picture, so it also reaches things whose picture is borne by
    // more than one sprite.
    void carry(Vec2 from, Vec2 to) { drag(inPopup(from), inPopup(to)); }

    // The rub is split so that a shot can be taken with the finger down. The second part takes the
    // remainder, so odd counts stay whole: 123 becomes 61 and 62.
    void rubWith(std::string_view icon, Vec2 finger, int moves, const std::string& shotName = {}) {
        down(centreOf(sprite(icon)));
        rub(inPopup(finger), moves / 2);
        if (!shotName.empty()) shot(shotName);
        rub(inPopup(finger), moves - moves / 2);
        up(inPopup(finger));
    }

    void repairBody() {
        openTask(0, "View_8_Bus_Popup");
        shot("body-1-damaged");
        carry(sprite(patch).position(), hole);
        shot("body-2-patched");
        rubWith(brushIcon, hole + Vec2{80, -30}, 240, "body-3-painting");
        rubWith(canIcon, belowScratch, 123, "body-4-spraying");
        wait(0.5f);
        shot("body-5-repaired");
        waitForPopupToClose();
    }

    static Sprite& blade(int number) { return sprite(numbered("PA8_Fan_PnlTool_%d.png", number)); }
    // Blades are numbered from 1. A number outside 1 to 3 makes at() throw, 0 included, since -1
    // turns into a huge index.
    static Vec2 placeOf(int number) { return bladePlaces.at(static_cast<std::size_t>(number - 1)); }

    void mendFan() {
        openTask(1, "View_8_Fan_Popup");
        for (const int number : {1, 2, 3}) {
            shot(numbered("fan-%d-blades", number));
            carry(blade(number).position(), placeOf(number));
            wait(0.5f);
        }
        shot("fan-4-blades");
        waitForPopupToClose();
    }

    // Takes a tool from the tray and works over each patch of foam in turn.
    void goOverFoam(Vec2 home, const Tool& tool, int movesEach, const std::string& shotName) {
        // One touch lasts through all three kinds of foam, so the shot before the second kind
        // shows the tool in hand with part of the work done.
        down(inPopup(home));
        for (int kind = 1; kind <= 3; ++kind) {
            if (kind == 2) shot(shotName);
            for (const Sprite* foam : sprites(numbered("PA4_Cage_Bubble_%d.png", kind))) {
                // Parked foam is passed over. For the rest the tool's marker and grip are taken
                // off the foam's place, which puts the finger where the marker falls on the foam.
                if (!foam->isParked())
                    rub(inPopup(foam->position() - tool.carried.marker - tool.carried.grip), movesEach);
            }
        }
        up(windowCentre);
        wait(0.3f);
    }

    void washMirror() {
        // The towel is of no use before the foam is up, so the spray goes first, with 48 moves for
        // each patch against the towel's 123.
        goOverFoam(sprayHome, tools::spray, 48, "mirror-2-spraying");
        shot("mirror-3-foamed");
        goOverFoam(towelHome, tools::towel, 123, "mirror-4-wiping");
        shot("mirror-5-clean");
    }
};

TEST_F(Bus, IsPlayedFromTheChooserToTheEnd) {
    loseTheFirstTouchOfEveryStage();
    keepTheWorkAboveTheTray();
    playUpToTasks(8, "bus");
    ASSERT_EQ(scene(), "View_8_Bus");
    EXPECT_EQ(timesHeard(sounds::spray), 0);
    // None of these places may open a popup before the first repair is done.
    for (const Vec2 notYet : {Vec2{631, 692}, Vec2{811, 345}, Vec2{640, 532}}) tap(inRoom(notYet));
    EXPECT_FALSE(taskPopupIsOpen());

    repairBody();
    EXPECT_FALSE(sees("PA8_Crack_1.png") || sees("PA8_Crack_2.png"));
    mendFan();
    EXPECT_FALSE(sees("PA8_Mirror_Tool_3.png"));
    openTask(2, "View_8_Bus_Mirror");
    shot("mirror-1-dirty");
    washMirror();
    carry(glassHome, crack);
    wait(1);
    shot("mirror-6-mended");
    waitForPopupToClose();
    EXPECT_FALSE(sees("PA8_Mirror_Crack.png"));
    shot("bus-mended");
    expectRoomFinished();
    shot("bus-complete");
}

TEST_F(Bus, WeldingMarkGoesAfter28Moves) {
    // The mark belongs to the room and not to a popup, so tidying is enough and no task needs to
    // be opened.
    enterRoom(8);
    tidy();
    pickTool(1);
    // 27 moves leave the mark in sight and the 28th removes it.
    rub(inRoom({524, 302}), 27);
    shot("bus-paint-can");
    EXPECT_TRUE(sees("PA8_Welding_Dust_1.png"));
    rub(inRoom({524, 302}), 1);
    EXPECT_FALSE(sees("PA8_Welding_Dust_1.png"));
    EXPECT_EQ(timesHeard(sounds::rag), 1);
}

TEST_F(Bus, BodyIsPatchedThenPaintedThenSprayed) {
    playUpToTasks(8, "bus");
    openTask(0, "View_8_Bus_Popup");
    // Neither brush nor can works before the patch is on, and these moves are not saved up: the
    // full 240 and 123 are still needed below.
    rubWith(brushIcon, hole, 10);
    rubWith(canIcon, belowScratch, 10);
    carry(sprite(patch).position(), nowhere);
    EXPECT_EQ(sprite(patch).position(), (Vec2{341, 231}));
    EXPECT_EQ(sprite(scratch).opacity(), 255);
    carry(sprite(patch).position(), hole);

    forgetEvents();
    // Moves away from the hole bring out no paint and do not count towards the 240.
    rubWith(brushIcon, nowhere, 10);
    EXPECT_FALSE(sees(paint));
    rubWith(brushIcon, hole, 239);
    EXPECT_EQ(timesHeard(sounds::towel), 8);
    EXPECT_TRUE(sees(brushIcon));
    rubWith(brushIcon, hole, 1);
    EXPECT_EQ(sprite(paint).opacity(), 255);
    EXPECT_FALSE(sees(brushIcon));

    // If the ten early moves had counted, the scratch would be gone by the 113th move here; it
    // goes only at the 123rd.
    rubWith(canIcon, belowScratch, 122);
    EXPECT_TRUE(sees(scratch));
    EXPECT_EQ(timesHeard(sounds::rag), 0);
    rubWith(canIcon, belowScratch, 1);
    EXPECT_FALSE(sees(scratch));
    // The popup closes between 1.9 and 2.1 seconds after the scratch is gone.
    wait(1.9f);
    EXPECT_TRUE(taskPopupIsOpen());
    wait(0.2f);
    EXPECT_FALSE(taskPopupIsOpen());
}

TEST_F(Bus, FanBladesFitOnlyTheirOwnShadowsInAnyOrder) {
    // Each order starts from a fresh room, because a mended fan cannot be played again.
    for (const auto& order : {std::array{3, 1, 2}, std::array{2, 3, 1}}) {
        SCOPED_TRACE(testing::PrintToString(order));
        playUpToTasks(8, "bus");
        repairBody();
        openTask(1, "View_8_Fan_Popup");
        // All three are tried on a shadow that is not their own while every shadow is still empty,
        // so a refusal can only come from the mismatch.
        for (const auto& [number, wrongPlace] : {std::pair{1, placeOf(3)}, {2, placeOf(1)}, {3, placeOf(1)}}) {
            const Vec2 home = blade(number).position();
            carry(home, wrongPlace);
            EXPECT_EQ(blade(number).position(), home);
        }
        for (const int number : order) {
            // Gives the blade before it time to settle. The same wait after the third is enough
            // for the popup to close.
            wait(1.1f);
            carry(blade(number).position(), placeOf(number));
            EXPECT_TRUE(sees(numbered("PA8_Fan_Part_%d.png", number)));
            EXPECT_FALSE(sees(blade(number)));
        }
        wait(1.1f);
        EXPECT_FALSE(taskPopupIsOpen());
    }
}

TEST_F(Bus, MirrorTakesItsGlassOnlyWhenWashedAndOnlyOnce) {
    playUpToTasks(8, "bus");
    repairBody();
    mendFan();
    openTask(2, "View_8_Bus_Mirror");
    // The last sprite with this picture is the popup's own, as its place at glassHome below bears
    // out. Both references are used only while the popup is open.
    const Sprite& glass = *sprites("PA8_Mirror_Tool_3.png").back();
    const Sprite& crackInGlass = *sprites("PA8_Mirror_Crack.png").back();
    // The mirror is still dirty, so even a drop right on the crack sends the glass home.
    carry(glassHome, crack);
    EXPECT_EQ(glass.position(), glassHome);
    washMirror();
    EXPECT_FALSE(sees("PA8_Mirror_Dust.png"));
    carry(glassHome, nowhere);
    EXPECT_EQ(glass.position(), glassHome);

    carry(glassHome, crack);
    // The resting place is read from the sprite, so the next drag surely starts on the glass. Once
    // fitted it no longer follows the finger.
    const Vec2 fitted = glass.position();
    carry(fitted, nowhere);
    EXPECT_EQ(glass.position(), fitted);
    wait(0.5f);
    EXPECT_FALSE(sees(crackInGlass));
    EXPECT_TRUE(inputIsOn());
    // Input is still on half a second after the fitting but off by 1.8 seconds. It returns when
    // the popup closes, before 2 seconds are up.
    wait(1.3f);
    EXPECT_FALSE(inputIsOn());
    wait(0.2f);
    EXPECT_FALSE(taskPopupIsOpen());
    EXPECT_TRUE(inputIsOn());
}

}  // namespace
}  // namespace game
