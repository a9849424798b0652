// The three places that offer coins for a video.
#include "Seeker.h"
#include "app/HostBridge.h"

using namespace engine;

namespace game {
namespace {

using testing::ElementsAre;

// Runs the same checks over three offers, each described by a name, the button that takes it and
// the coins it pays. A test reaches the offer with 30 coins, accepts it, and then plays the host's
// answer by calling the reward function directly. EveryOffer repeats the common rules for each
// offer, and the VideoOffers tests cover what is particular to one place.
struct Offer {
    const char* name;
    const char* button;
    int coins;
};

constexpr Offer afterStage{"result", "HO_LCS_VideoBtn.png", 60};
constexpr Offer inShop{"shop", "HO_ShopBtn_1.png", 100};
constexpr Offer forHint{"coins-popup", "WV_Yes.png", 100};

// GoogleTest finds this by the argument's type, so it must stay in Offer's namespace; failures
// then show the name instead of raw bytes.
void PrintTo(const Offer& offer, std::ostream* stream) { *stream << offer.name; }

class VideoOffers : public Seeker {
protected:
    // Leaves the player before the offer with 30 coins.
    void reach(const Offer& offer) {
        // A string_view compares characters, where two const char pointers would compare
        // addresses.
        const std::string_view name = offer.name;
        // Opening the result screen itself grants 20 coins, so 10 becomes 30.
        save(keys::coins, name == afterStage.name ? 10 : 30);
        if (name == afterStage.name) {
            open("HO_LevelComplete");
        } else if (name == inShop.name) {
            open("HO_LevelScreen");
            tap("HO_CoinBtn.png");
        } else {
            enter(2);
            // A hint costs 50 coins, so with 30 the popup opens instead.
            doubleTap("HO_HintBtn.png");
        }
        wait(1.5f);
    }

    void accept(const Offer& offer) {
        // The double tap also checks that one acceptance asks the host for only one video.
        doubleTap(offer.button);
        wait(0.5f);
    }

    void answer() {
        AfterWatchAdsReward2();
        step(2);
    }

    static bool isWaiting() { return sees("LF_loading.png"); }
};

class EveryOffer : public VideoOffers, public testing::WithParamInterface<Offer> {
protected:
    EveryOffer() { reach(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(HiddenObjects, EveryOffer, testing::Values(afterStage, inShop, forHint));

TEST_P(EveryOffer, PaysOnceForAPromptAnswer) {
    const std::string name = GetParam().name;
    shot(name + "-offer");
    accept(GetParam());
    shot(name + "-waiting");
    EXPECT_EQ(timesHostCalled(hostMethods::showReward), 1);
    EXPECT_TRUE(isWaiting());
    // Seven steps turn the picture by 42 degrees, so it is checked at 0, 42, 84 and 126.
    for (int turns = 0; turns < 4; ++turns, step(7)) {
        EXPECT_TRUE(isRoundOnTheWindow(sprite("LF_loading.png"))) << "after " << turns * 42 << " degrees";
    }
    EXPECT_EQ(coins(), 30);
    answer();
    // The second answer must add nothing: the shop ends at 130, not 230.
    answer();
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(coins(), 30 + GetParam().coins);
    EXPECT_EQ(shared.HOTotalCoin, coins());
}

TEST_P(EveryOffer, StillPaysForALateAnswer) {
    accept(GetParam());
    wait(15);
    answer();
    EXPECT_EQ(coins(), 30 + GetParam().coins);
}

TEST_P(EveryOffer, CanBeTriedAgainAfterTenSecondsWithoutAnAnswer) {
    accept(GetParam());
    wait(8);
    // About 8.5 seconds after the first acceptance the offer is still waiting, so this one must
    // not reach the host.
    accept(GetParam());
    EXPECT_EQ(timesHostCalled(hostMethods::showReward), 1);
    wait(1.5f);
    EXPECT_FALSE(isWaiting());
    accept(GetParam());
    EXPECT_EQ(timesHostCalled(hostMethods::showReward), 2);
    EXPECT_EQ(coins(), 30);
}

TEST_F(VideoOffers, TheResultsOfferIsUsedUpEvenByAnAnswerInTheMiddleOfAPress) {
    reach(afterStage);
    accept(afterStage);
    wait(11);
    tap(afterStage.button);
    // The answer arrives right after the tap, before its press has run out, and a later one must
    // not pay again: 30 + 60 = 90.
    answer();
    wait(0.5f);
    answer();
    shot("result-rewarded");
    EXPECT_EQ(coins(), 90);
    // The stage's own 20 coins plus the 60 for the video.
    EXPECT_EQ(texts().back(), "80");
    EXPECT_FALSE(sees(afterStage.button));
    EXPECT_EQ(sprite("HO_LCS_Continue.png").position(), (Vec2{522, 264}));
    tap("HO_LCS_Continue.png");
    waitForScene("HO_LevelScreen");
}

TEST_F(VideoOffers, TheShopPaysForEveryVideoAndTheLevelScreenShowsTheSum) {
    reach(inShop);
    accept(inShop);
    answer();
    drag({100, 100}, centreOf(sprite(inShop.button)));  // Lifting a finger on the offer takes it too.
    answer();
    tap("LCS_Close.png");
    waitForScene("HO_LevelScreen");
    EXPECT_THAT(texts(), ElementsAre("230"));
}

TEST_F(VideoOffers, TheCoinsPopupOpensOnceAndItsRewardBuysTheNextHint) {
    reach(forHint);
    EXPECT_THAT(screens(), ElementsAre("HO_PlayArea_2", "WatchVideo_Popup"));
    // The popup covers the play area, so this tap must count neither as a find nor as a miss.
    tap(object(1));
    EXPECT_EQ(timesHeard(sounds::found) + timesHeard(sounds::wrong), 0);
    accept(forHint);
    answer();
    EXPECT_THAT(screens(), ElementsAre("HO_PlayArea_2"));
    tap("HO_HintBtn.png");
    // 30 + 100 for the video, less 50 for the hint.
    EXPECT_EQ(coins(), 80);
}

TEST_F(VideoOffers, AnAnswerAfterTheCoinsPopupWasDeclinedPaysNothing) {
    reach(forHint);
    accept(forHint);
    wait(11);
    tap("WV_No.png");
    // By now the popup has closed, which is why the answer pays nothing; in the next test it comes
    // at once and still pays.
    wait(0.3f);
    answer();
    EXPECT_THAT(screens(), ElementsAre("HO_PlayArea_2"));
    EXPECT_EQ(coins(), 30);
    EXPECT_EQ(findAll(), 4);
}

TEST_F(VideoOffers, AnAnswerThatClosesTheCoinsPopupDuringAPressLeavesInputOn) {
    reach(forHint);
    accept(forHint);
    wait(11);
    tap("WV_No.png");
    answer();
    EXPECT_EQ(coins(), 130);
    // With input left off, the names would stay and findAll would run on to the object count
    // instead of stopping at 4.
    EXPECT_EQ(findAll(), 4);
}

}  // namespace
}  // namespace game
