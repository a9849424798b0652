// When the back key first works on each screen, and what it does there: after the first second,
// but after two on the hidden-object screens; on most screens it does nothing at all.
#include <map>

#include "app/Host.h"
#include "app/Rooms.h"
#include "routes.h"
#include "support/RoomPlayer.h"

using namespace engine;

namespace game {
namespace {

struct BackKey {
    std::string screen;
    std::function<void(RoomPlayer&)> reach;  // Until the moment from which the frames are counted.
    int firstFrame = 0;                      // None: the key does nothing.
    std::string leadsTo = {};
};

void PrintTo(const BackKey& key, std::ostream* stream) { *stream << key.screen; }

void cutTo(RoomPlayer& /*player*/, const std::string& screen) { Harness::open(screen); }

void openShop(RoomPlayer& player) {
    player.open("HO_LevelScreen");
    player.wait(1.5f);
    player.tap("HO_CoinBtn.png");
}

void openTask(RoomPlayer& player) {
    player.open("View1_BedRoom");
    player.wait(1);
    player.tidy();
    player.clean();
    player.waitForInput();
    player.tap(RoomPlayer::inRoom(RoomPlayer::sheet().tasks.front().object.position));
}

std::vector<BackKey> everyScreen() {
    using namespace std::placeholders;
    const std::map<std::string, std::string> leaves{
        {"Main_LevelScreen", "MainScreen"}, {"LevelScreen", "MainScreen"}, {"MainScreen", "MainScreen"}};
    std::vector<BackKey> keys;
    for (const RouteEntry& route : allRoutes()) {
        const std::string screen = classNameOf(route.screen);
        if (screen == "HO_ShopScreen") continue;  // It is pushed, below.
        BackKey key{screen, std::bind(cutTo, _1, screen)};
        if (roomOf(route.route)) key.leadsTo = "LevelScreen";
        if (leaves.contains(screen)) key.leadsTo = leaves.at(screen);
        if (!key.leadsTo.empty()) key.firstFrame = 60;
        keys.push_back(key);
    }
    keys.push_back({"HO_ShopScreen", openShop, 12 + 120, "HO_LevelScreen"});  // After its press, two seconds.
    keys.push_back({"TaskPopup", openTask, 60, "LevelScreen"});               // The popup's first second.
    return keys;
}

class BackKeyOn : public RoomPlayer, public testing::WithParamInterface<BackKey> {
protected:
    // Whether the back key, released so many frames on, does anything that can be seen or heard:
    // the screen that follows, or a call to the host, is not what it would have been without it.
    bool actsAfter(int frames) {
        const auto play = [&](bool withKey) {
            launch();
            GetParam().reach(*this);
            step(frames);
            forgetEvents();
            if (withKey) back();
            step();
            return std::pair{scene(), timesHostCalled(hostMethods::exitPrompt)};
        };
        const auto without = play(false);
        return play(true) != without;
    }
};

TEST_P(BackKeyOn, WorksFromItsOwnMomentAndDoesWhatItShould) {
    const BackKey& key = GetParam();
    if (key.firstFrame == 0) {
        // The splash gives way to the main menu at two seconds.
        for (const int frames : {60, 119, key.screen == "Splace_Screen" ? 119 : 200})
            EXPECT_FALSE(actsAfter(frames)) << frames << " frames on";
        return;
    }
    EXPECT_FALSE(actsAfter(key.firstFrame - 1)) << "a frame too early";
    EXPECT_TRUE(actsAfter(key.firstFrame));
    if (key.screen == "MainScreen") {
        EXPECT_EQ(timesHostCalled(hostMethods::exitPrompt), 1);
    } else {
        EXPECT_EQ(scene(), key.leadsTo);
    }
}

INSTANTIATE_TEST_SUITE_P(Every, BackKeyOn, testing::ValuesIn(everyScreen()),
                         [](const auto& info) { return info.param.screen; });

}  // namespace
}  // namespace game
