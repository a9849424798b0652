/*
 * Plays the menus through the Player fixture: it opens screens by class name, taps pictures or
 * presses the back key, and checks the scene, the fade and the recorder's events. Timings are
 * counted in frames, 60 to the second, so that a test can look at the last frame before a change
 * and at the frame that makes it.
 */
#include "app/Rooms.h"
#include "routes.h"
#include "support/Player.h"

using namespace engine;

namespace game {
namespace {

using Menus = Player;

TEST_F(Menus, TheSplashIsDeafForTwoSecondsAndTheMenuForOneMore) {
    step(120);
    EXPECT_EQ(scene(), "Splace_Screen");
    EXPECT_FALSE(inputIsOn());
    step(59);
    EXPECT_EQ(scene(), "MainScreen");
    // 120 + 59 = 179 frames have run, one short of three seconds, so this press must be ignored;
    // after the 180th frame the next two count.
    back();
    EXPECT_EQ(timesHostCalled("exitpopup"), 0);
    step();
    back();
    back();
    EXPECT_EQ(timesHostCalled("exitpopup"), 2);

    tap("MS_Play.png");
    // No frame runs between the two taps, and the second must do nothing: one sound, one change of
    // scene.
    tap("MS_Play.png");
    EXPECT_EQ(timesHeard(sounds::tap), 1);
    step(13);
    EXPECT_EQ(scene(), "Main_LevelScreen");
    EXPECT_TRUE(director().isFading());
}

TEST_F(Menus, TheSwitchesLastForTheRunButAreNotSaved) {
    // The reference is read again after restart(), so it relies on the harness keeping the same
    // recorder.
    const Recorder& heard = harness().recorder();
    open("MainScreen");
    tap("MS_Music_On.png");
    tap("MS_Sound_On.png");
    EXPECT_EQ(heard.musicVolume, 0);
    EXPECT_EQ(heard.effectsVolume, 0.00001f);

    open("Main_LevelScreen");
    open("MainScreen");
    shot("main-menu-muted");
    // The picture shows the state and not the action: tapping the "Off" picture turns the effects
    // back on, while the music stays off.
    tap("MS_Sound_Off.png");
    EXPECT_EQ(heard.effectsVolume, 1);
    EXPECT_TRUE(sees("MS_Music_Off.png"));

    harness().restart();
    open("MainScreen");
    EXPECT_TRUE(sees("MS_Music_On.png"));
    EXPECT_EQ(heard.musicVolume, 0.2f);
}

TEST_F(Menus, TheStoreIconFlipsAndOpensItsPageOnTouchDown) {
    open("MainScreen");
    wait(1.3f);
    down(centreOf(sprite("CM_KT_Icon_2.png")));
    // Checked while the finger is still down, so the page can't be waiting for the release.
    EXPECT_EQ(harness().recorder().events.back().kind, Event::Kind::Url);
    wait(2);
    EXPECT_TRUE(sees("CM_KT_Icon_1.png"));
}

TEST_F(Menus, ButtonsAndTheBackKeyLeadWhereTheyShould) {
    struct Case {
        const char *from, *button, *to;
        bool fades;
    };
    // A null button stands for the back key, which from LevelScreen leads elsewhere than the
    // button on the screen does.
    for (const auto& [from, button, to, fades] : {
             Case{"Main_LevelScreen", "MLS_Icon_1.png", "LevelScreen", true},
             Case{"Main_LevelScreen", "MLS_Icon_2.png", "HO_LevelScreen", true},
             Case{"Main_LevelScreen", "MLS_Icon_3.png", "Tile_LevelScreen", true},
             Case{"Main_LevelScreen", "LS_Back.png", "MainScreen", false},
             Case{"Main_LevelScreen", nullptr, "MainScreen", false},
             Case{"LevelScreen", "LS_Back.png", "Main_LevelScreen", true},
             Case{"LevelScreen", nullptr, "MainScreen", true},
         }) {
        open(from);
        button ? tap(button) : back();
        waitForScene(to);
        // Read as soon as the scene has changed, while a fade is still running.
        EXPECT_EQ(director().isFading(), fades) << from << " to " << to;
    }
}

TEST_F(Menus, TheLoadingScreenRoutesBySelectedLevel) {
    const char* const stays = "LoadingScreen";
    // The index is the level number. Levels 0, 9 and 13 lead nowhere, and the numbers inside the
    // names don't follow the index: level 2 is View3_Kitchen.
    const std::array destinations{stays,           "View1_BedRoom",
                                  "View3_Kitchen", "View2_BathRoom",
                                  "View4_Garden",  "View_5_Beach",
                                  "View_6_Tent",   "View_7_Swimming",
                                  "View_8_Bus",    stays,
                                  "LevelScreen",   "HO_LevelScreen",
                                  "Tile_PlayArea", stays};
    for (const RouteEntry& route : allRoutes()) {
        if (const RoomEntry* room = roomOf(route.route)) {
            EXPECT_EQ(classNameOf(route.screen), destinations.at(static_cast<std::size_t>(room->number)))
                << "the rooms table";
        }
    }
    for (std::size_t level = 0; level < destinations.size(); ++level) {
        loadDestination(static_cast<int>(level));
        // The loading screen is still there after 120 frames and leaves on the 121st; with an
        // interstitial, in the next test, it leaves on the 67th.
        step(120);
        EXPECT_TRUE(sees("Loading_3.png"));
        step();
        EXPECT_EQ(scene(), destinations[level]);
    }
}

TEST_F(Menus, AnInterstitialShortensTheLoadingScreenAndChangesItsFrames) {
    harness().recorder().hasInterstitial = true;
    loadDestination(destination::roomChooser);
    step(66);
    EXPECT_TRUE(sees("Loading_Ad_4.png"));
    step();
    EXPECT_EQ(scene(), "LevelScreen");
}

}  // namespace
}  // namespace game
