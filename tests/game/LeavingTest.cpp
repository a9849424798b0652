// A press that leaves its screen keeps input off until the screen is gone: a second press, or the
// back key, in any frame between the first press and the change does nothing.
#include "support/RoomPlayer.h"

using namespace engine;

namespace game {
namespace {

struct Leaving {
    std::string name;
    std::function<void(RoomPlayer&)> reach;
    std::string press;                // The picture of the button that leaves.
    std::string second;               // Another button on the same screen.
    std::vector<std::string> scenes;  // The screens that follow, in order.
};

void PrintTo(const Leaving& leaving, std::ostream* stream) { *stream << leaving.name; }

void finishBedroom(RoomPlayer& player) {
    shared.SelectedLevel = 1;  // As the chooser leaves it.
    player.open("View1_BedRoom");
    player.wait(1);
    player.tidy();
    player.clean();
    for (std::size_t task = 0; task < RoomPlayer::sheet().tasks.size(); ++task) RoomPlayer::room().taskSolved();
    player.waitUntil([] { return Player::isOpen("LevelComplete"); }, "the level-complete popup");
    player.waitForInput();
}

void openScreen(RoomPlayer& player, const std::string& screen) { player.open(screen); }

std::vector<Leaving> everyWayOut() {
    using namespace std::placeholders;
    const auto at = [](const std::string& screen) { return std::bind(openScreen, _1, screen); };
    return {
        {"Replay", finishBedroom, "LCS_Replay.png", "LCS_LevelScreen.png", {"LoadingScreen", "View1_BedRoom"}},
        {"ToTheChooser", finishBedroom, "LCS_LevelScreen.png", "LCS_Replay.png", {"LoadingScreen", "LevelScreen"}},
        {"TilePlay", at("Tile_LevelScreen"), "Tile_LS_Play.png", "HO_BackBtn.png", {"LoadingScreen", "Tile_PlayArea"}},
        {"TileBack", at("Tile_LevelScreen"), "HO_BackBtn.png", "Tile_LS_Play.png", {"Main_LevelScreen"}},
        {"BoardBack", at("Tile_PlayArea"), "HO_BackBtn.png", "CPA_PA_Hint2.png", {"Tile_LevelScreen"}},
        {"Mode", at("Main_LevelScreen"), "MLS_Icon_3.png", "MLS_Icon_1.png", {"Tile_LevelScreen"}},
        {"ModeBack", at("Main_LevelScreen"), "LS_Back.png", "MLS_Icon_2.png", {"MainScreen"}},
        {"RoomBack", at("View1_BedRoom"), "LS_Back.png", "PA1_Trash_Item_1.png", {"LevelScreen"}},
        {"HiddenObjectBack", at("HO_LevelScreen"), "HO_BackBtn.png", "HO_CoinBtn.png", {"Main_LevelScreen"}},
    };
}

class LeavingAScreen : public RoomPlayer, public testing::WithParamInterface<Leaving> {
protected:
    // Steps so many frames, noting each screen that comes.
    void follow(std::vector<std::string>& scenes, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            step();
            note(scenes);
        }
    }
    // The same, until no screen has come for four seconds.
    void settle(std::vector<std::string>& scenes) {
        for (int quiet = 0; quiet < 240; ++quiet) {
            step();
            if (note(scenes)) quiet = 0;
        }
    }
    static bool note(std::vector<std::string>& scenes) {
        if (scene() == scenes.back()) return false;
        scenes.push_back(scene());
        return true;
    }
};

TEST_P(LeavingAScreen, TakesNoSecondPressAndNoBackKeyOnTheWay) {
    const Leaving& leaving = GetParam();
    constexpr int pressFrames = 12;
    for (const bool withBackKey : {false, true}) {
        for (int frame = 0; frame <= pressFrames + 1; ++frame) {
            launch();
            leaving.reach(*this);
            ASSERT_TRUE(inputIsOn());
            const Vec2 second = centreOf(sprite(leaving.second));
            std::vector<std::string> scenes{scene()};
            tap(leaving.press);
            follow(scenes, frame);
            forgetEvents();
            withBackKey ? back() : tap(second);
            const std::string what =
                (withBackKey ? "the back key, " : leaving.second + ", ") + std::to_string(frame) + " frames after";
            EXPECT_EQ(timesHeard(sounds::button) + timesHeard(sounds::tap), 0) << what;
            settle(scenes);
            scenes.erase(scenes.begin());
            EXPECT_EQ(scenes, leaving.scenes) << what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, LeavingAScreen, testing::ValuesIn(everyWayOut()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
