// The fixture that tests play the game through: it looks at the scene as a player would, by
// pictures and texts, and acts on it by touches alone. A touch off the screen fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/Design.h"
#include "app/Sounds.h"
#include "engine/scene/Sprite.h"
#include "harness/Harness.h"

namespace engine {
void PrintTo(engine::Vec2 point, std::ostream* stream);
}

namespace game {

MATCHER_P(IsNear, point, "") { return (arg - engine::Vec2(point)).length() < 0.01f; }

class Player : public testing::Test {
public:
    // Starts a new game on an empty store, as each test does by itself with the default options.
    void launch(HarnessOptions options = {});
    // Launches the same game again, and does at once everything that the player has done in it.
    void replay();
    Harness& harness() { return *harness_; }

    // Time.
    void step(int frames = 1);
    void wait(float seconds);
    // Each of these throws if it has waited for half a minute of game time.
    void waitUntil(const std::function<bool()>& condition, const std::string& what);
    void waitForInput();
    void waitForScene(const std::string& className);
    // Cuts to a screen and waits until it takes input.
    void open(const std::string& className);

    // Looking. What is looked for must exist, or the test ends there.
    static std::string scene();
    static bool inputIsOn() { return engine::dispatcher().isDelivering(); }
    // The screen's name, followed by those of the popups that are open over it.
    static std::vector<std::string> screens();
    static bool isOpen(const std::string& className);
    // The sprites that show this picture, seen or not, from back to front.
    static std::vector<engine::Sprite*> sprites(std::string_view picture);
    static engine::Sprite& sprite(std::string_view picture) { return *spriteOrThrow(picture); }
    // Whether the picture is visible, not transparent and on the screen.
    static bool sees(std::string_view picture);
    static bool sees(const engine::Node& node);
    static std::vector<std::string> texts();
    static engine::Vec2 centreOf(const engine::Node& node);  // On the screen.
    // Whether the node draws a circle as a circle on the default window, which is wider than the
    // design, and so widens whatever is drawn.
    static bool isRoundOnTheWindow(const engine::Node& node);
    // How bright the strip along the foot of the screen is, on average, as a share of the frames'
    // colour that fills it: 1 where nothing dims it. Draws the frame.
    float stripBrightness();

    // Touching, at points on the screen. No time passes, except in `drag` and `rub`.
    void down(engine::Vec2 point, int finger = 0);
    void move(engine::Vec2 point, int finger = 0);
    void up(engine::Vec2 point, int finger = 0);
    void cancel(int finger = 0) { touch(engine::TouchPhase::Cancelled, {}, finger); }
    void tap(engine::Vec2 point);
    void tap(const engine::Node& node) { tap(centreOf(node)); }
    void tap(std::string_view picture) { tap(*sprites(spriteOrThrow(picture)->picture()).back()); }
    // Fails the test if the game reads a file between the finger's coming down and its lifting.
    void drag(engine::Vec2 from, engine::Vec2 to);
    // Moves a finger that is down to and fro over a point, once a frame.
    void rub(engine::Vec2 point, int moves);
    void back();
    // Whether a finger of this player is down, and where the first of them is.
    bool isTouching() const { return !fingersDown_.empty(); }
    engine::Vec2 fingerPoint() const { return fingersDown_.begin()->second; }

    // Listening. Each counts since the last `forgetEvents`.
    int timesHeard(std::string_view sound) const;
    int timesHostCalled(std::string_view method) const;
    bool isLooping(std::string_view sound) const;
    void forgetEvents();

    // Saves NAME.png in the folder that MARBLEWICK_SHOTS names; does nothing if that is not set.
    void shot(const std::string& name);

protected:
    Player() { launch(); }

    // Called before a finger comes down, except off the record; perhaps more than once for one touch.
    std::function<void(engine::Vec2 point)> beforeTouchDown;
    // Called after every frame that `step` (and so `wait`, `drag` and `rub`) lets pass.
    std::function<void()> afterEachFrame;
    // Plays on without noting what is done, in a game that is to be replayed afterwards.
    template <class Play>
    auto offTheRecord(Play play) {
        isRecording_ = false;
        auto result = play();
        isRecording_ = true;
        return result;
    }

private:
    // One thing that the player did.
    struct Act {
        enum class Kind { Touch, Step, Back, Open, Forget } kind;
        engine::TouchPhase phase = {};
        engine::Vec2 point = {};
        int finger = 0;
        int frames = 0;
        std::string screen = {};
    };

    static engine::Sprite* spriteOrThrow(std::string_view picture);
    void touch(engine::TouchPhase phase, engine::Vec2 point, int finger);
    void perform(const Act& act);
    void record(Act act);

    std::unique_ptr<Harness> harness_;
    HarnessOptions options_;
    std::vector<Act> played_;
    bool isRecording_ = true;
    std::map<int, engine::Vec2> fingersDown_;
};

}  // namespace game
