// The three things that the shell lends to the modes: hints, pinch-zoom and the wait for a video.
#include "app/HostBridge.h"
#include "shell/Hand_Indication.h"
#include "shell/RewardedVideoWait.h"
#include "shell/Scroll_Scale.h"
#include "support/Stage.h"

using namespace engine;

namespace game {
namespace {

class Hints : public Stage {
protected:
    // The pointers are borrowed from the hint layer, in the order of its children. Finished bursts
    // are removed, so ask again after each wait.
    std::vector<const ParticleSystem*> bursts() const {
        std::vector<const ParticleSystem*> found;
        for (const auto& child : hints.children()) {
            if (const auto* burst = dynamic_cast<const ParticleSystem*>(child.get())) found.push_back(burst);
        }
        return found;
    }

    Hand_Indication& hints = *stage().add<Hand_Indication>(500);
    // Members are initialised in the order of declaration: the hand can be looked up only once the
    // hint layer is on the stage.
    const Sprite& hand = sprite("Hand_Indication.png");
};

TEST_F(Hints, TheHandStrokesOrBlinksAndThenParks) {
    hints.OneWayMove({100, 100}, {300, 100}, 0.5f, 1, 1, 1);
    wait(0.4f);
    EXPECT_FALSE(sees(hand));
    wait(0.6f);
    // 0.4 + 0.6 = 1 s have passed, of which 0.5 s was the delay, so the one-second stroke is
    // halfway from 100 to 300.
    EXPECT_THAT(hand.position(), IsNear(Vec2{200, 100}));
    EXPECT_EQ(hand.opacity(), 255);
    wait(1);
    EXPECT_TRUE(hand.isParked());

    hints.Blink({50, 50}, 0.5f);
    // A blink goes on until it is hidden; over 100 s, opacity lost a little at each repeat would
    // add up and show.
    wait(100);
    EXPECT_GE(hand.opacity(), 254);
    hints.HideHand();
    wait(0.7f);
    EXPECT_FALSE(sees(hand));
}

TEST_F(Hints, ABurstStartsTheNewestSystemUnlessTheArrowCallsItOff) {
    hints.Particle(windowCentre, 0.5f);
    // Called within the half-second delay, so neither the sound nor the particles may come.
    hints.ArrowHide();
    wait(1);
    EXPECT_EQ(timesHeard(sounds::success), 0);
    EXPECT_THAT(bursts(), testing::IsEmpty());

    hints.Particle(windowCentre, 0.1f);
    hints.Particle(windowCentre, 0.1f);
    hints.Particle(windowCentre, 1, Hand_Indication::Burst::Big);
    EXPECT_EQ(timesHeard(sounds::cheer), 1);
    wait(0.2f);
    // Both small call-backs have run by 0.2 s, each with its sound, but both start the newer small
    // system. The big one is there too, still empty until its delay of 1 s is over.
    EXPECT_EQ(timesHeard(sounds::success), 2);
    // The first small burst will never start, so it has gone already.
    ASSERT_EQ(bursts().size(), 2);
    EXPECT_GT(bursts()[0]->particleCount(), 0);
    EXPECT_EQ(bursts()[1]->particleCount(), 0);
    wait(0.9f);
    ASSERT_EQ(bursts().size(), 1) << "the small burst has finished";
    EXPECT_GT(bursts()[0]->particleCount(), 0);
    wait(5);
    EXPECT_THAT(bursts(), testing::IsEmpty()) << "finished bursts pile up";
}

TEST_F(Hints, AFinishedBurstStaysWhileALaterCallBackWillStartItAgain) {
    hints.Particle(windowCentre, 2);
    hints.Particle(windowCentre, 0.1f);
    // The newer system has played at 0.1 s and is empty by now, yet it must stay: the first call's
    // delay ends at 2 s and starts it again, which the check at 2.1 s sees.
    wait(1.5f);
    ASSERT_EQ(bursts().size(), 1);
    EXPECT_EQ(bursts()[0]->particleCount(), 0);
    wait(0.6f);
    EXPECT_EQ(timesHeard(sounds::success), 2);
    EXPECT_GT(bursts()[0]->particleCount(), 0);
    wait(1);
    EXPECT_THAT(bursts(), testing::IsEmpty());
}

class Zoom : public Stage {
protected:
    Zoom() {
        // The bounds lie around the picture's own centre and are as large as the screen, so at
        // scale 1 the picture just covers it.
        zoom.SetPanBoundsRect({-512, -384, 512, 384});
        zoom.setScale(1);
    }
    // The fingers move evenly about the window's centre, so the scale changes by to / from: 100 to
    // 200 doubles it.
    void pinch(float from, float to) {
        down({512 - from, 384}, 0);
        down({512 + from, 384}, 1);
        move({512 - to, 384}, 0);
        move({512 + to, 384}, 1);
        up({512 - to, 384}, 0);
        up({512 + to, 384}, 1);
    }

    Scroll_Scale& zoom = *stage().add<Scroll_Scale>();
};

TEST_F(Zoom, StaysBetweenOneAndThreeAndKeepsThePictureOverTheScreen) {
    EXPECT_EQ(zoom.position(), windowCentre);
    pinch(100, 200);
    EXPECT_FLOAT_EQ(zoom.scale().x, 2);
    // 2 * 400 / 50 would be 16, so the upper limit of 3 takes over.
    pinch(50, 400);
    EXPECT_EQ(zoom.scale().x, 3);
    for (int i = 0; i < 3; ++i) drag({0, 0}, {1000, 700});
    // At scale 3 half the picture is 1536 by 1152, so with its centre here its left and bottom
    // edges lie exactly on the screen's. The opposite limit is 1024 - 1536 = -512 and 768 - 1152 =
    // -384.
    EXPECT_EQ(zoom.position(), (Vec2{1536, 1152}));
    for (int i = 0; i < 4; ++i) drag({1000, 700}, {0, 0});
    EXPECT_EQ(zoom.position(), (Vec2{-512, -384}));
    // 3 * 10 / 400 is far below 1, so the lower limit holds, and at scale 1 only the window's
    // centre leaves no gap.
    pinch(400, 10);
    EXPECT_EQ(zoom.scale().x, 1);
    EXPECT_EQ(zoom.position(), windowCentre);
}

TEST_F(Zoom, APanGlidesOnExceptInSlowFramesAndUntilTheNextTouch) {
    zoom.setScale(3);
    drag({500, 400}, {580, 400});
    const float released = zoom.position().x;
    // The picture follows the finger one to one: 512 + 80.
    EXPECT_FLOAT_EQ(released, 592);
    // A frame of 1/50 s is longer than the usual 1/60 s and must not move the glide on; the
    // ordinary frames after it do.
    harness().application().step(1.0 / 50);
    EXPECT_EQ(zoom.position().x, released);
    step(10);
    const Vec2 glided = zoom.position();
    EXPECT_GT(glided.x, released + 20);
    tap(windowCentre);
    step(10);
    EXPECT_EQ(zoom.position(), glided);
}

TEST_F(Zoom, LostTouchesAndFingersOnOnePointDoNoHarm) {
    zoom.setScale(2);
    down({100, 100}, 5);
    cancel(5);
    down({100, 100}, 6);
    {
        // Finger 6 is lifted while input is paused. If it or the cancelled finger 5 still counted
        // as down, the drag below would be taken for a pinch and change the scale.
        const InputPause pause = dispatcher().pause();
        up({100, 100}, 6);
    }
    drag({500, 400}, {540, 400});
    EXPECT_EQ(zoom.scale().x, 2);
    EXPECT_THAT(zoom.position(), IsNear(Vec2{552, 384}));

    // Both fingers start and end on one point, so the distance to divide by is zero; scale and
    // position must stay as they were.
    pinch(0, 0);
    EXPECT_EQ(zoom.scale().x, 2);
    EXPECT_THAT(zoom.position(), IsNear(Vec2{552, 384}));
}

class Video : public Stage {
protected:
    RewardedVideoWait& addWait(RewardedVideoWait::Grants rule = RewardedVideoWait::Grants::AnyReport) {
        return *stage().add<RewardedVideoWait>(
            180, [this] { ++grants; }, windowCentre, rule);
    }

    int grants = 0;
};

TEST_F(Video, GivesUpAfterTenSecondsButStillGrantsALateRewardOnce) {
    addWait().Replace_Video();
    EXPECT_EQ(timesHostCalled("showReward"), 1);
    wait(9.9f);
    EXPECT_TRUE(sees("LF_loading.png"));
    wait(0.2f);
    EXPECT_FALSE(sees(blackout));
    EXPECT_EQ(grants, 0);
    // The first report is granted although the wait has given up; the second must add nothing, so
    // both passes expect 1.
    for (int report = 0; report < 2; ++report) {
        AfterWatchAdsReward2();
        step();
        EXPECT_EQ(grants, 1);
    }
}

TEST_F(Video, AReportThatNobodyWaitedForIsGrantedAtTheNextRequestUnlessItMustBeFresh) {
    for (const auto rule : {RewardedVideoWait::Grants::AnyReport, RewardedVideoWait::Grants::FreshReport}) {
        AfterWatchAdsReward2();
        addWait(rule).Replace_Video();
        step();
        // One count serves both passes: AnyReport takes the earlier report and raises it to 1, and
        // FreshReport must leave it at 1.
        EXPECT_EQ(grants, 1);
        EXPECT_FALSE(sees(blackout));
    }
}

}  // namespace
}  // namespace game
