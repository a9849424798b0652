// A player with no idea what it is doing, let loose on every screen and every task popup.
//
// MARBLEWICK_RANDOM_EVENTS sets the number of events for each starting point, and
// MARBLEWICK_RANDOM_SEED the first seed. A failure names the seed that repeats it.
#include <random>

#include "app/HostBridge.h"
#include "app/Keys.h"
#include "routes.h"
#include "shell/Hand_Indication.h"
#include "support/RoomPlayer.h"

using namespace engine;

namespace game {
namespace {

constexpr int eventsPerSeed = 500;
// The largest tile board with its popups comes to about 600 nodes.
constexpr int mostNodes = 800;
// A hint overlay's hand, ring and arrow, a burst of each kind that a call-back will start, and a
// few that are still in the air.
constexpr std::size_t mostOverlayChildren = 8;
constexpr int mostParticleSystems = 8;

struct Start {
    std::string screen;
    int task = 0;  // If any, the task of that room whose popup is open.
};

void PrintTo(const Start& start, std::ostream* stream) {
    *stream << start.screen << (start.task > 0 ? numbered("_Task%d", start.task) : "");
}

std::vector<Start> everyStart() {
    const auto roomTasks = everyRoomsTasks();
    std::vector<Start> starts;
    for (const RouteEntry& route : allRoutes()) {
        const std::string screen = classNameOf(route.screen);
        const auto room = std::ranges::find(roomTasks, screen, &std::pair<std::string, std::size_t>::first);
        for (std::size_t task = 0; task <= (room == roomTasks.end() ? 0 : room->second); ++task)
            starts.push_back({screen, static_cast<int>(task)});
    }
    return starts;
}

int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

class RandomPlay : public RoomPlayer, public testing::WithParamInterface<Start> {
protected:
    void begin(int seed) {
        chance_.seed(static_cast<unsigned>(seed));
        launch({.seed = static_cast<unsigned>(seed)});
        // Half of the games start fresh, and the others anywhere, with little to spend.
        if (below(2) == 0) {
            save(keys::tileLevel, 1 + below(below(2) == 0 ? 6 : 140));
            save(keys::coins, below(120));
            for (const auto key : {keys::hints, keys::undos, keys::shuffles}) save(key, below(3));
            for (const auto key : {keys::hintUnlocked, keys::undoUnlocked, keys::shuffleUnlocked})
                save(key, below(4) > 0);
            harness().restart();
        }
        shared.SelectedLevel = 1 + below(8);
        open(GetParam().screen);
        if (GetParam().task > 0) reachTask(static_cast<std::size_t>(GetParam().task - 1));
    }

    void act() {
        const int finger = below(6) == 0 ? 1 : 0;
        const int roll = below(200);
        if (roll < 60) return tap(somewhere());
        if (roll < 110) return stroke(finger);
        if (roll < 120) return down(somewhere(), finger);
        if (roll < 130) return move(somewhere(), finger);
        if (roll < 140) return up(somewhere(), finger);
        if (roll < 144) return cancel(finger);
        if (roll < 145) return back();
        if (roll < 149) return AfterWatchAdsReward2();
        if (roll < 150) return harness().application().didEnterBackground();
        harness().application().willEnterForeground();
        step(below(below(4) == 0 ? 150 : 20));
    }

    // Nothing that has had its day stays behind, however long the game goes on.
    static void expectBoundedNodes() {
        int nodes = 0;
        int particleSystems = 0;
        std::size_t overlayChildren = 0;
        director().runningScene()->forEach([&](const Node& node) {
            ++nodes;
            if (dynamic_cast<const ParticleSystem*>(&node)) ++particleSystems;
            if (dynamic_cast<const Hand_Indication*>(&node))
                overlayChildren = std::max(overlayChildren, node.children().size());
        });
        EXPECT_LE(nodes, mostNodes) << scene();
        EXPECT_LE(particleSystems, mostParticleSystems) << scene();
        EXPECT_LE(overlayChildren, mostOverlayChildren) << scene();
    }

    static void expectNothingNegative() {
        for (const auto key : {keys::coins, keys::hints, keys::undos, keys::shuffles})
            EXPECT_GE(store().getInt(key), 0) << key;
        EXPECT_GE(std::min({shared.HOTotalCoin, shared.TotalHint, shared.TotalUndo, shared.TotalShuffle}), 0);
    }

private:
    int below(int limit) { return static_cast<int>(chance_() % static_cast<unsigned>(limit)); }

    void reachTask(std::size_t index) {
        wait(1);
        tidy();
        clean();
        for (std::size_t i = 0; i < index; ++i) room().taskSolved();
        tap(inRoom(sheet().tasks.at(index).object.position));
        ASSERT_TRUE(taskPopupIsOpen());
    }

    // Mostly on something that can be seen in the topmost popup, since that is where things happen.
    Vec2 somewhere() {
        const auto anywhere = Vec2{static_cast<float>(below(1024)), static_cast<float>(below(768))};
        Node* top = &Harness::screen();
        for (const auto& child : top->children()) {
            if (dynamic_cast<Screen*>(child.get())) top = child.get();
        }
        std::vector<Vec2> places;
        top->forEach([&](const Node& node) {
            if (sees(node) && Rect::of(designSize).contains(centreOf(node))) places.push_back(centreOf(node));
        });
        if (places.empty() || below(5) == 0) return anywhere;
        return places[static_cast<std::size_t>(below(static_cast<int>(places.size())))];
    }

    // A drag, which now and then lingers long enough to rub something away.
    void stroke(int finger) {
        down(somewhere(), finger);
        Vec2 point = somewhere();
        point.y = std::max(0.0f, point.y - static_cast<float>(below(3) * 45));
        for (int moves = below(5) == 0 ? 130 : 1; moves > 0; --moves) move(point, finger);
        step(below(3));
        up(point, finger);
    }

    std::mt19937 chance_;
};

TEST_P(RandomPlay, NeverBreaksTheGame) {
    const int firstSeed = setting("MARBLEWICK_RANDOM_SEED", 1);
    const int seeds = std::max(1, setting("MARBLEWICK_RANDOM_EVENTS", 2000) / eventsPerSeed);
    for (int seed = firstSeed; seed < firstSeed + seeds && !HasFailure(); ++seed) {
        // Said beforehand, so that it is there even if a sanitizer ends the program.
        std::cout << "MARBLEWICK_RANDOM_SEED=" << seed << std::endl;
        begin(seed);
        for (int event = 1; event <= eventsPerSeed && !HasFailure(); ++event) {
            act();
            expectNothingNegative();
            expectBoundedNodes();
            if (event % 50 != 0) continue;
            harness().application().willEnterForeground();
            waitForInput();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay, testing::ValuesIn(everyStart()), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
