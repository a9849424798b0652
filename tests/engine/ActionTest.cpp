/*
 * Drives node actions, timers and scene changes frame by frame and checks what has happened after
 * an exact number of frames. A test hands actions to nodes on the stage, then calls step() for
 * frames or wait() for seconds; the expected numbers hold at 60 frames a second, where 0.5 s is 30
 * steps. Calls made by count() land in one counter of the fixture, which the scenes of a test
 * share.
 */
#include "support/Stage.h"

using namespace engine;

namespace game {
namespace {

class Actions : public Stage {
protected:
    Action count() {
        return call([this] { ++calls; });
    }

    Sprite& node = *stage().add<Sprite>(square);
    int calls = 0;
};

TEST_F(Actions, RunAtOnceButTakeEffectOnTheNextFrame) {
    Node& later = *stage().add<Node>();
    // The delay keeps this node busy, so the move handed to it in mid-frame joins actions already
    // under way and must still wait for the next frame.
    later.run(delay(1));
    node.run(sequence(moveTo(0, {5, 5}), call([&] { later.run(moveTo(0, {7, 7})); })));
    EXPECT_TRUE(node.isRunningActions());
    EXPECT_EQ(node.position(), Vec2{});
    step();
    EXPECT_FALSE(node.isRunningActions());
    EXPECT_EQ(node.position(), (Vec2{5, 5}));
    EXPECT_EQ(later.position(), Vec2{});
    step();
    EXPECT_EQ(later.position(), (Vec2{7, 7}));
}

TEST_F(Actions, PassThroughTheirMiddleAndEndExactly) {
    struct Case {
        std::function<Action()> action;
        std::function<float(Node&)> value;
        float middle, end;
    };
    const auto y = [](Node& n) { return n.position().y; };
    // Each subject starts at y 10, so halfway to 110 is 60, and a jump of 25 is at its full height
    // there: 85. Two jumps meet the ground at half time, hence 10. rotateTo takes the shorter way,
    // from 360 back to 350 by 355, while rotateBy makes both full turns.
    const Case cases[] = {
        {[] {
             return moveTo(1, {0, 110});
         },
         y, 60, 110},
        {[] {
             return moveBy(1, {0, 100});
         },
         y, 60, 110},
        {[] {
             return jumpTo(1, {0, 110}, 25);
         },
         y, 85, 110},
        {[] {
             return jumpBy(1, {0, 0}, 25, 2);
         },
         y, 10, 10},
        {[] {
             // Easing back first goes the wrong way: at half time the fraction is -0.0875, and 10
             // - 8.75 = 1.25. Easing out mirrors it with 1.0875, which gives 118.75.
             return easeBackIn(moveBy(1, {0, 100}));
         },
         y, 1.25f, 110},
        {[] {
             return easeBackOut(moveBy(1, {0, 100}));
         },
         y, 118.75f, 110},
        {[] {
             return scaleTo(1, {1, 3});
         },
         [](Node& n) { return n.scale().y; }, 2, 3},
        {[] { return rotateTo(1, -10); }, &Node::rotation, -5, -10},
        {[] { return rotateTo(1, 350); }, &Node::rotation, 355, 350},
        {[] { return rotateBy(1, 720); }, &Node::rotation, 360, 720},
        {[] { return fadeTo(1, 55); }, [](Node& n) { return static_cast<float>(n.opacity()); }, 155, 55},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        Node& subject = *stage().add<Node>();
        subject.setPosition({0, 10});
        subject.run(each.action());
        wait(0.5f);
        EXPECT_NEAR(each.value(subject), each.middle, 0.01);
        wait(0.5f);
        EXPECT_EQ(each.value(subject), each.end);
        EXPECT_FALSE(subject.isRunningActions());
    }
}

TEST_F(Actions, CarryLeftoverTimeSoThatRepeatsDoNotDrift) {
    // A round lasts 0.025 s for the longer delay of the spawn plus 3 x 0.015 s, so 70 s hold 1000
    // rounds of 0.07 s. Were each part rounded up to whole frames, a round would take 5 frames and
    // only 840 would fit.
    node.run(repeatForever(sequence(spawn(delay(0.01f), delay(0.025f)), repeat(3, delay(0.015f)), count())));
    wait(70);
    EXPECT_EQ(calls, 1000);
}

TEST_F(Actions, ThatTakeNoTimeCannotHangAnEndlessRepeat) {
    node.run(repeatForever(count()));
    step(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(Actions, AnimateShowsEachFrameForItsTimeAndKeepsTheLast) {
    node.run(sequence(animate(series("Loading_%d.png", 3), 0.3f), count()));
    step();
    EXPECT_EQ(node.picture(), "Loading_1.png");
    wait(0.3f);
    EXPECT_EQ(node.picture(), "Loading_2.png");
    // Three pictures of 18 frames each take 54, and this ends at frame 1 + 18 + 34 = 53.
    step(34);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node.picture(), "Loading_3.png");
}

TEST_F(Actions, MayStopThemselvesOrRemoveTheirNode) {
    node.run(sequence(call([&] { node.stopActions(); }), count()));
    Node& doomed = *stage().add<Node>();
    doomed.run(sequence(removeSelf(), count()));
    doomed.add<Node>()->run(count());
    step(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(stage().children().size(), 1);
}

struct Clock : Node {
    void ring() { ++rings; }
    void tick() {
        if (++ticks == 5) unschedule(&Clock::tick);
    }
    int rings = 0;
    int ticks = 0;
};

TEST_F(Actions, AOnceCallAskedForAgainRunsOnceAfterTheNewerDelay) {
    Clock& clock = *stage().add<Clock>();
    clock.schedule(&Clock::tick, 0.1f);
    clock.scheduleOnce(&Clock::ring, 0.2f);
    wait(0.1f);
    // Six frames in, this replaces the call due at frame 12 with one due at 6 + 18 = 24. The 17
    // steps end at frame 23, with ticks at 6, 12 and 18.
    clock.scheduleOnce(&Clock::ring, 0.3f);
    step(17);
    EXPECT_EQ(clock.rings, 0);
    EXPECT_EQ(clock.ticks, 3);
    step();
    EXPECT_EQ(clock.rings, 1);
    wait(1);
    EXPECT_EQ(clock.rings, 1);
    EXPECT_EQ(clock.ticks, 5);
}

TEST_F(Actions, DoNotJumpOnALongFrameNorRunInTheBackground) {
    node.run(sequence(delay(0.2f), count()));
    // An hour in one frame must count for less than the 0.2 s of the delay.
    harness().application().step(3600);
    harness().application().didEnterBackground();
    wait(5);
    EXPECT_EQ(calls, 0);
    harness().application().willEnterForeground();
    wait(0.2f);
    EXPECT_EQ(calls, 1);
}

class Scenes : public Actions {
protected:
    Scene countingScene(const std::string& name) {
        Scene scene = emptyScene();
        scene->setName(name);
        scene->run(repeatForever(count()));
        return scene;
    }
    static std::string running() { return director().runningScene()->name(); }
};

TEST_F(Scenes, InAFadeTheIncomingSceneRunsAndNoInputIsDelivered) {
    director().replaceScene(countingScene("next"), 0.5f);
    EXPECT_EQ(running(), "");
    step(29);
    EXPECT_EQ(running(), "next");
    EXPECT_EQ(calls, 29);
    EXPECT_FALSE(inputIsOn());
    step();
    EXPECT_TRUE(inputIsOn());
}

TEST_F(Scenes, APushedScenePausesTheOneBeneathAndOddChangesDoNoHarm) {
    director().replaceScene(countingScene("first"), 0.5f);
    step(3);
    director().replaceScene(countingScene("second"), 0.5f);
    step(3);
    director().pushScene(emptyScene(), 0.5f);
    step(3);
    EXPECT_EQ(calls, 6);
    // The first pop uncovers the second scene in mid-fade; the next finds nothing beneath and
    // leaves it running, so the calls go from 6 to 8.
    for (int i = 0; i < 2; ++i) {
        director().popScene();
        step();
    }
    EXPECT_EQ(running(), "second");
    EXPECT_EQ(calls, 8);
    EXPECT_TRUE(inputIsOn());
}

}  // namespace
}  // namespace game
