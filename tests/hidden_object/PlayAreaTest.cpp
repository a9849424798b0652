// Searching a picture: finds, wrong taps, zooming, hints, the clock and the pause popup.
#include <filesystem>
#include <fstream>
#include <set>

#include "Seeker.h"
#include "engine/sdl/PngStream.h"

using namespace engine;

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Where an object's picture is drawn, read from its file. Points are in the object's parent.
class Ink {
public:
    // Reads the picture band by band and keeps one flag a pixel, row after row from the top. The
    // box is copied here, so an Ink does not follow an object that moves later.
    explicit Ink(const Sprite& object) : box_(object.box()) {
        sdl::PngStream png(object.picture(), resources().read(object.picture()));
        // The loop below takes each fourth byte for alpha, which holds only if the picture has an
        // alpha channel.
        EXPECT_FALSE(png.isOpaque()) << object.picture();
        while (const auto band = png.next()) {
            width_ = static_cast<int>(band->pitch / 4);
            // Starts at 3 because alpha is the last of a pixel's four bytes. Pixels at least about
            // half opaque, 128 of 255, count as drawn.
            for (std::size_t i = 3; i < band->pitch * static_cast<std::size_t>(band->rows); i += 4) {
                solid_.push_back(band->bytes[i] >= 128);
            }
        }
        // 6000 flags at a width of 100 give 60 rows. If no band came the width is 0, and dividing
        // by 1 instead leaves the height at 0.
        height_ = static_cast<int>(solid_.size()) / std::max(width_, 1);
    }

    // Scales from the box to the picture's own pixels: with a box 50 wide and a picture 100 wide,
    // a point 10 from the left falls in column 20. Rows are counted from the top while y grows
    // upwards, hence the subtraction from the top edge.
    bool covers(Vec2 point) const {
        const int x = static_cast<int>((point.x - box_.left) / box_.width() * static_cast<float>(width_));
        const int y = static_cast<int>((box_.top - point.y) / box_.height() * static_cast<float>(height_));
        // The bounds are tested first, so that the flags are never read outside the picture.
        return x >= 0 && y >= 0 && x < width_ && y < height_ &&
               solid_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    }
    // Tries the points of a disc in steps of 1. With a reach of 12 the offset {12, 0} is tried,
    // but {12, 12} is not, as 288 is more than 144. A reach of 0 asks about the point alone.
    bool comesWithin(float reach, Vec2 point) const {
        for (float dx = -reach; dx <= reach; dx += 1) {
            for (float dy = -reach; dy <= reach; dy += 1) {
                if (dx * dx + dy * dy <= reach * reach && covers(point + Vec2{dx, dy})) return true;
            }
        }
        return false;
    }

private:
    Rect box_;
    int width_ = 0;
    int height_ = 0;
    std::vector<bool> solid_;
};

class Searching : public Seeker {
protected:
    static std::vector<ParticleSystem*> particlesOn(const Node& parent) {
        std::vector<ParticleSystem*> found;
        for (const auto& child : parent.children()) {
            if (auto* particles = dynamic_cast<ParticleSystem*>(child.get())) found.push_back(particles);
        }
        return found;
    }
    // Told apart from the button's flash by its parent: the marker is a sibling of the objects,
    // the flash a child of the screen itself. Both rely on being the first particle system there,
    // and at() throws if there is none.
    static ParticleSystem& hintMarker() { return *particlesOn(*object(1).parent()).at(0); }
    static bool hintButtonIsFlashing() { return particlesOn(Harness::screen()).at(0)->particleCount() > 0; }

    // Points where the boxes of two objects meet and a tap lands on what is seen of one, yet
    // neither on nor within `hair` of the other's drawing, though the other's box takes it too.
    static int tapsTakenAstray(int one, int other, float hair) {
        const Ink ink(object(one));
        const Ink otherInk(object(other));
        const Rect a = object(one).box();
        const Rect b = object(other).box();
        // With equal z the later one is drawn over the earlier.
        const int behind = sheet().objectBehindOthers;
        // If one of the two is the object kept behind, the other is on top; otherwise the higher
        // number is. For 3 and 7, object 3 is on top if 7 is the one behind, and 7 is on top if
        // neither is.
        const bool oneOnTop = one == behind || other == behind ? other == behind : one > other;
        int astray = 0;
        // Walks the area common to both boxes in steps of 1, half a unit in from the edge. No tap
        // is played: the count comes from boxes and drawings alone.
        for (float x = std::max(a.left, b.left) + 0.5f; x < std::min(a.right, b.right); x += 1) {
            for (float y = std::max(a.bottom, b.bottom) + 0.5f; y < std::min(a.top, b.top); y += 1) {
                const Vec2 point{x, y};
                const bool oneSeen = ink.covers(point) && (oneOnTop || !otherInk.covers(point));
                const bool otherSeen = !oneSeen && otherInk.covers(point);
                // A point where neither drawing is seen counts for nothing. Otherwise it counts if
                // the drawing that is not seen there stays farther away than the hair.
                if (oneSeen ? !otherInk.comesWithin(hair, point) : otherSeen && !ink.comesWithin(hair, point)) {
                    ++astray;
                }
            }
        }
        return astray;
    }

    // An object that has no named one under its centre.
    static int aWrongObject() {
        const std::vector<int> targets = named();
        // Returns the lowest such number. The loop has no upper end, so it relies on the level
        // having a visible object that is clear of the named ones.
        for (int number = 1;; ++number) {
            const auto covers = [&](int target) { return object(target).contains(object(number).position()); };
            if (sees(object(number)) && std::ranges::none_of(targets, covers)) return number;
        }
    }

    // Spreads two fingers from 60 to 260 apart, more than four times as far. That is beyond the
    // scale of 3 that a test below expects, so the exact distances do not matter.
    void zoomIn() {
        down({480, 384}, 0);
        down({540, 384}, 1);
        move({380, 384}, 0);
        move({640, 384}, 1);
        up({380, 384}, 0);
        up({640, 384}, 1);
    }

    // Drags a thing towards the middle of the screen, in strokes too long to be taken for taps.
    void panTo(const Node& thing) {
        // Gives up after 12 strokes, so a thing that cannot be brought nearer, such as one at the
        // picture's edge, does not loop for ever.
        for (int stroke = 0; stroke < 12; ++stroke) {
            const Vec2 way = windowCentre - centreOf(thing);
            if (way.length() < 150) return;
            // A stroke is between 150 and 300 long. For a thing 600 to the right, the finger goes
            // 300 to the left, and the next stroke covers the rest. The early return above also
            // keeps the length from being 0 here.
            const Vec2 end = windowCentre + way * (std::min(way.length(), 300.0f) / way.length());
            down(windowCentre);
            move(end);
            up(end);
        }
    }
};

class EveryLevel : public Searching, public testing::WithParamInterface<int> {};
// Range leaves out its end, hence the 1 added to take in the last level.
INSTANTIATE_TEST_SUITE_P(HiddenObjects, EveryLevel, testing::Range(1, levelCount + 1));

TEST_P(EveryLevel, IsPlayedThroughItsFiveStagesAndRemembered) {
    const int level = GetParam();
    // The number of objects in each stage, in order. The level is entered anew each time after a
    // restart, so reaching the next size proves that the stage was saved.
    for (const int size : {4, 7, 10, 12, 14}) {
        enter(level);
        forgetEvents();
        EXPECT_EQ(findAll(), size);
        EXPECT_EQ(timesHeard(sounds::found), size);
        waitForScene("HO_LevelComplete");
        EXPECT_THAT(texts(), ElementsAre(std::to_string(size), "20"));
        harness().restart();
    }
    for (int other = 1; other <= levelCount; ++other) {
        // The stage counts from 1, so five finished stages leave it at 6. The other levels must
        // still be at their starting values.
        EXPECT_EQ(saved(keys::levelStage, other), other == level ? 6 : 1);
        EXPECT_EQ(saved(keys::levelProgress, other), other == level ? 100 : 0);
    }
    // The 100 coins of a fresh game and 20 for each of the five stages.
    EXPECT_EQ(shared.HOTotalCoin, 200);
    EXPECT_EQ(saved(keys::highestOpenLevel), level + 1);
}

TEST_P(EveryLevel, IsPlayedZoomedInByPanningToEachObject) {
    // The fifth stage has the most objects, 14, so the whole picture gets panned over.
    save(numbered(keys::levelStage, GetParam()), 5);
    enter(GetParam());
    shot(numbered("level-%d", GetParam()));
    zoomIn();
    ASSERT_EQ(object(1).toScreen().xAxis.x, 3);
    for (int finds = 0; finds < 14; ++finds) {
        const int target = named().at(0);
        panTo(object(target));
        if (finds == 0) shot(numbered("level-%d-zoomed", GetParam()));
        find(target);
        ASSERT_FALSE(object(target).isVisible());
    }
    // Neither the pinch nor any of the strokes may have been taken for a tap on an object.
    EXPECT_EQ(timesHeard(sounds::wrong), 0);
    waitForScene("HO_LevelComplete");
}

TEST_P(EveryLevel, HasObjectsThatAreClearOfTheControlsAndNamesThatFitTheirSlots) {
    enter(GetParam());
    const Dictionary names = Dictionary::read(resources(), sheet().names).dictionary("NameList");
    Sprite& slot = sprite("HO_Que_Btn.png");
    // Expects the label to be the slot's last child; the cast to a reference throws if it is
    // something else.
    auto& label = dynamic_cast<Label&>(*slot.children().back());
    std::set<std::string> used;
    for (int number = 1; number <= sheet().objectCount(); ++number) {
        if (sheet().positionOf(number) == neverChosen) continue;
        const std::string name = names.text(numbered("Item_%d", number));
        // insert() reports false for a name already in the set, so one check catches both empty
        // and repeated names.
        EXPECT_TRUE(!name.empty() && used.insert(name).second) << number << " " << name;
        // Puts each name on the real label, so the width is measured with the font that the game
        // uses.
        label.setText(name);
        EXPECT_LT(label.size().width, slot.size().width - 24) << name;
        for (const char* control : {"HO_HintBtn.png", "HO_Back.png", "HO_ProgressBG.png"}) {
            EXPECT_FALSE(sprite(control).touches(object(number))) << name << " lies under " << control;
        }
    }
}

// Wherever the neighbours leave room, a thing is at least as wide and as tall as a fingertip.
// Boxes meet only where one thing lies on another, and a tap on what is seen of one thing then
// finds no other unless it lands on that other's drawing too, or within a hair of it.
TEST_P(EveryLevel, HasObjectsAsLargeAsTheirNeighboursAllowAndFindsWhatIsTapped) {
    const int level = GetParam();
    enter(level);
    constexpr float fingertip = 48;
    constexpr float hair = 12;  // Some 2 mm on a phone.
    // Strict comparisons, so boxes that merely share an edge do not overlap.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return std::min(a.right, b.right) > std::max(a.left, b.left) &&
               std::min(a.top, b.top) > std::max(a.bottom, b.bottom);
    };
    const auto inside = [](const Rect& a, const Rect& b) {
        return a.left >= b.left && a.right <= b.right && a.bottom >= b.bottom && a.top <= b.top;
    };
    std::vector<int> shown;
    for (int number = 1; number <= sheet().objectCount(); ++number) {
        if (sheet().positionOf(number) != neverChosen) shown.push_back(number);
    }
    for (const int number : shown) {
        const Rect box = object(number).box();
        const Vec2 centre{(box.left + box.right) / 2, (box.bottom + box.top) / 2};
        // Grows the box about its centre to at least a fingertip each way: 30 x 60 becomes 48 x
        // 60, and larger boxes stay as they are.
        const Vec2 half{std::max(box.width(), fingertip) / 2, std::max(box.height(), fingertip) / 2};
        const Rect grown{centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
        bool crowded = false;
        for (const int other : shown) {
            if (other == number) continue;
            const Rect otherBox = object(other).box();
            // Stands before the skip below, because a thing must be held against all its
            // neighbours to know whether it had room to grow. The pair checks that follow are the
            // same either way round and run once for each pair.
            crowded = crowded || overlap(grown, otherBox);
            if (other < number || !overlap(box, otherBox)) continue;
            // An overlap is allowed only if one box lies wholly within the other.
            EXPECT_TRUE(inside(box, otherBox) || inside(otherBox, box)) << number << " lies across " << other;

            const int astray = tapsTakenAstray(number, other, hair);
            EXPECT_EQ(astray, 0) << "taps on " << astray << " points of " << number << " or " << other
                                 << " find the other";
        }
        // A thing smaller than a fingertip passes only if growing it to that size would run into a
        // neighbour.
        EXPECT_TRUE(crowded || (box.width() >= fingertip && box.height() >= fingertip))
            << number << " is only " << box.width() << " x " << box.height();
    }
}

TEST_F(Searching, AFoundNameGivesWayToTheNextUntilNoneIsWaiting) {
    enter(2);
    const std::vector<int> first = named();
    // Takes the middle one of the three names, so that it shows whether the new name fills the gap
    // or is added at the end.
    tap(object(first.at(1)));
    EXPECT_FALSE(inputIsOn());
    wait(0.15f);
    EXPECT_TRUE(inputIsOn());
    EXPECT_FALSE(sees(object(first[1])));
    EXPECT_THAT(named(), ElementsAre(first[0], first[2]));
    shot("find");
    wait(0.1f);
    const int fourth = named().at(1);
    EXPECT_THAT(named(), ElementsAre(first[0], testing::Ne(first[1]), first[2]));
    // The first stage has four objects, three named and one waiting. The first find used up the
    // one in waiting, so this one leaves just two names.
    find(first[0]);
    EXPECT_THAT(named(), ElementsAre(fourth, first[2]));
}

TEST_F(Searching, AStrayingFingerAndATapOnNothingCountForNothing) {
    enter(2);
    const int target = named().at(0);
    const Vec2 point = centreOf(object(target));
    const auto strayAndReturn = [&](float distance) {
        down(point);
        // Strays towards the middle, so the finger stays on the screen. It lifts where it went
        // down, which means that only the farthest point of its way can spoil the tap.
        move(point + Vec2{point.x < 512 ? distance : -distance, 0});
        up(point);
    };
    strayAndReturn(101);
    tap(Vec2{700, 760});
    EXPECT_EQ(timesHeard(sounds::found) + timesHeard(sounds::wrong), 0);
    // 100 is the farthest that still counts as a tap, and 101 above is already too far.
    strayAndReturn(100);
    EXPECT_FALSE(sees(object(target)));
}

TEST_F(Searching, WhereObjectsOverlapTheNamedOneWithTheLowestNumberIsFound) {
    enter(2);
    std::vector<int> targets = named();
    std::ranges::sort(targets);
    const int wrong = aWrongObject();
    // The unnamed object at the same point must have the lowest number of the three there.
    // Otherwise the test would not show that a named object goes before an unnamed one.
    ASSERT_LT(wrong, targets[1]);
    const Vec2 point = object(wrong).position();
    object(targets[1]).setPosition(point);
    object(targets[2]).setPosition(point);
    tap(point);
    EXPECT_FALSE(sees(object(targets[1])));
    EXPECT_TRUE(sees(object(targets[2])));
    EXPECT_EQ(timesHeard(sounds::wrong), 0);
}

TEST_F(Searching, ATapOnTheFryingPansRimIsThePansNotTheEggsInIt) {
    enter(2);
    constexpr int egg = 37;
    constexpr int pan = 47;
    // Neither may be named, since a tap on a named object is a find and draws no cross.
    ASSERT_THAT(named(), testing::Not(testing::AnyOf(Contains(egg), Contains(pan))));
    tap({896, 279});
    EXPECT_EQ(timesHeard(sounds::wrong), 1);
    // The cross is drawn at the centre of the object that was hit, and so tells which of the two
    // took the tap.
    EXPECT_THAT(centreOf(sprite("HO_Close_1.png")), IsNear(centreOf(object(pan))));
}

TEST_F(Searching, AWrongTapIsCrossedOutAndEveryFourthPointsToTheHintButton) {
    enter(3);
    for (int taps = 1; taps <= 8; ++taps) {
        // A find between the second and third wrong tap shows that finds do not start the count
        // again: the flash still comes at 4 and 8.
        if (taps == 3) find(named().at(0));
        const int wrong = aWrongObject();
        tap(object(wrong));
        wait(0.25f);
        EXPECT_EQ(timesHeard(sounds::wrong), taps);
        EXPECT_EQ(hintButtonIsFlashing(), taps % 4 == 0) << taps;
        EXPECT_THAT(centreOf(sprite("HO_Close_2.png")), IsNear(centreOf(object(wrong))));
        EXPECT_TRUE(sees("HO_Close_1.png") && sees("HO_Close_2.png"));
        if (taps == 4) shot("wrong-tap");
        wait(0.5f);
        // The flash has to be over before the next round, or it would be taken for one caused by
        // the next tap.
        waitUntil([] { return !hintButtonIsFlashing(); }, "the flash to fade");
        EXPECT_FALSE(sees("HO_Close_1.png") || sees("HO_Close_2.png"));
    }
}

TEST_F(Searching, TheHintButtonFlashesAfterFiveIdleSecondsAndTenAfterAFind) {
    enter(2);
    // Lets a flash that is still going fade first, then waits for a new one and reads the clock at
    // that moment.
    const auto clockAtNextFlash = [&] {
        waitUntil([] { return !hintButtonIsFlashing(); }, "the flash to fade");
        waitUntil(hintButtonIsFlashing, "a flash");
        return textOn(sprite("HO_Back.png"));
    };
    EXPECT_EQ(clockAtNextFlash(), "00:05");
    // The flash at 5 seconds and these 2.5 put the find at about 7.5, and ten more seconds bring
    // the clock to 17.
    wait(2.5f);
    find(named().at(0));
    EXPECT_EQ(clockAtNextFlash(), "0:17");
}

TEST_F(Searching, TheFirstLevelsBannerKeepsTapsAwayForFourSeconds) {
    open("HO_PlayArea_1");
    wait(1.9f);
    shot("banner");
    for (const char* button : {"HO_HintBtn.png", "HO_Back.png"}) tap(button);
    wait(1.0f);
    tap(object(named().at(0)));
    // A tap on the hint button that got through would have cost 50, and one on the back button
    // would have opened a popup.
    EXPECT_EQ(coins(), 100);
    EXPECT_THAT(screens(), ElementsAre("HO_PlayArea_1"));
    EXPECT_EQ(timesHeard(sounds::found), 0);
    // The same tap counts a moment later, so it was the banner that kept the earlier one away, not
    // the place.
    wait(0.2f);
    tap(object(named().at(0)));
    EXPECT_EQ(timesHeard(sounds::found), 1);
}

TEST_F(Searching, AHandShowsTheVeryFirstObjectOnce) {
    enter(4);
    EXPECT_TRUE(sees("Hand_Indication.png"));
    EXPECT_EQ(sprite("Hand_Indication.png").position(), centreOf(object(named().at(0))));
    // Finds another object than the one the hand points at, and the hand goes all the same.
    find(named().at(2));
    EXPECT_TRUE(sprite("Hand_Indication.png").isParked());
    // A restart and a different level show that the hand's one appearance is remembered in the
    // saved data.
    harness().restart();
    enter(5);
    EXPECT_TRUE(sprite("Hand_Indication.png").isParked());
}

TEST_F(Searching, APaidHintMarksTheHighestNamedObjectUntilTheNextFind) {
    enter(5);
    // A hint costs 50, so the 100 coins of a fresh game pay for two.
    for (const int coinsLeft : {50, 0}) {
        const std::vector<int> targets = named();
        tap("HO_HintBtn.png");
        EXPECT_EQ(coins(), coinsLeft);
        wait(0.6f);
        EXPECT_THAT(texts(), Contains("-50"));
        EXPECT_EQ(hintMarker().position(), object(std::ranges::max(targets)).position());
        EXPECT_TRUE(hintMarker().isEmitting());
        shot("hint");
        find(std::ranges::max(targets));
        EXPECT_TRUE(hintMarker().isParked());
        // A second find, of an object without a mark, before the next hint is bought.
        find(named().at(0));
    }
    // Even with no coins left, neither hint has opened another screen.
    EXPECT_THAT(screens(), ElementsAre("HO_PlayArea_5"));
}

TEST_F(Searching, AHintIsPaidOnceForWhatItMarks) {
    save(keys::coins, 500);
    enter(5);
    // Keeps the point, because both fingers and the later taps have to land on the same spot.
    const Vec2 onHint = centreOf(sprite("HO_HintBtn.png"));
    down(onHint, 0);
    down(onHint, 1);
    up(onHint, 0);
    up(onHint, 1);
    EXPECT_EQ(coins(), 450) << "two fingers, one press";
    wait(0.6f);
    EXPECT_EQ(std::ranges::count(texts(), "-50"), 1);
    const int hinted = std::ranges::max(named());
    EXPECT_EQ(hintMarker().position(), object(hinted).position());

    // The marked object is still to be found, so a new hint would mark the same one and must cost
    // nothing.
    tap(onHint);
    wait(0.6f);
    EXPECT_EQ(coins(), 450) << "the mark already stands where it would go";
    EXPECT_EQ(std::ranges::count(texts(), "-50"), 0);

    find(hinted);
    tap(onHint);
    EXPECT_EQ(coins(), 400) << "after a find it shows something new";

    // A last find that lands while the hint's button is pressed leaves it nothing to mark.
    wait(0.6f);
    while (named().size() > 1) find(named().back());
    const Vec2 onLast = centreOf(object(named().front()));
    // The order of the lifts matters: the object's finger goes up first and makes the last find,
    // while the hint's button is already held down. The button's own lift then still charges 50.
    down(onLast, 1);
    down(onHint);
    up(onLast, 1);
    up(onHint);
    EXPECT_EQ(coins(), 350);
    wait(0.6f);
    // The 50 have come back, since no object was left to mark. The stage's own reward would have
    // been 20.
    EXPECT_EQ(coins(), 400);
    waitForScene("HO_LevelComplete");
}

TEST_F(Searching, NothingCanBeTouchedAfterTheLastFind) {
    enter(2);
    findAll();
    // Presses both buttons in each frame until the screen changes, 60 frames at most, so that no
    // gap in the blocked input goes unnoticed.
    for (int frame = 0; frame < 60 && scene() == "HO_PlayArea_2"; ++frame) {
        for (const char* button : {"HO_HintBtn.png", "HO_Back.png"}) tap(button);
        EXPECT_THAT(screens(), ElementsAre("HO_PlayArea_2"));
        step();
    }
    EXPECT_EQ(scene(), "HO_LevelComplete");
    // 100 to begin with and 20 for the stage: no hint was paid for on the way.
    EXPECT_EQ(coins(), 120);
}

TEST_F(Searching, ThePausePopupOpensOnceShieldsThePictureAndLetsTheClockRun) {
    save(numbered(keys::levelStage, 2), 2);
    enter(2);
    doubleTap("HO_Back.png");
    // Long enough for the lost time to show in the score at the end.
    wait(26);
    EXPECT_THAT(screens(), ElementsAre("HO_PlayArea_2", "HO_PauseScreen"));
    shot("pause");
    tap("HO_HintBtn.png");
    tap(object(1));
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(timesHeard(sounds::found) + timesHeard(sounds::wrong), 0);

    tap("Pause_Resume.png");
    // Resume has just been pressed, so Quit must no longer act and the picture stays open.
    tap("Pause_Quit.png");
    wait(0.3f);
    EXPECT_THAT(screens(), ElementsAre("HO_PlayArea_2"));
    findAll();
    waitForScene("HO_LevelComplete");
    // Five quick stages make 100, or 20 each. The 26 seconds under the popup bring this one down
    // to 18, which shows that the clock ran on.
    EXPECT_EQ(saved(keys::levelProgress, 2), 18);
}

TEST_F(Searching, AFingerHeldWhileAPopupOpensFindsNothingBeneathIt) {
    enter(2);
    const Vec2 point = centreOf(sprite("HO_Back.png"));
    // Moves a named object under the button, so that one finger is on both. The lift comes after
    // the popup has opened and must not reach the object.
    object(named().at(0)).setPosition(point);
    down(point);
    wait(2);
    up(point);
    EXPECT_EQ(timesHeard(sounds::found), 0);
}

// The system may take a touch away: a lost tap finds nothing and a lost press presses nothing, and
// a lost pinch leaves the picture where it was.
TEST_F(Searching, LostTouchesFindAndPressNothing) {
    enter(2);
    const int wanted = named().at(0);
    down(centreOf(object(wanted)));
    cancel();
    // Two fingers start a pinch and one of them moves before both are lost. The find that follows
    // shows that no half-finished gesture is left to swallow a tap.
    down({400, 400}, 1);
    down({600, 400}, 2);
    move({300, 400}, 1);
    cancel(1);
    cancel(2);
    wait(1);
    EXPECT_EQ(timesHeard(sounds::found) + timesHeard(sounds::wrong), 0);
    find(wanted);
    EXPECT_EQ(timesHeard(sounds::found), 1) << "a plain tap still finds";

    tap("HO_Back.png");
    waitForInput();
    down(centreOf(sprite("Pause_Resume.png")));
    cancel();
    wait(1);
    EXPECT_THAT(screens(), ElementsAre("HO_PlayArea_2", "HO_PauseScreen"));
}

TEST_F(Searching, QuittingScoresNothing) {
    enter(3);
    // One find is made first, so that there is something which quitting must not score.
    find(named().at(0));
    tap("HO_Back.png");
    waitForInput();
    tap("Pause_Quit.png");
    waitForScene("HO_LevelScreen");
    EXPECT_EQ(saved(keys::levelStage, 3), 1);
    EXPECT_EQ(saved(keys::levelProgress, 3), 0);
    EXPECT_EQ(coins(), 100);
}

TEST_F(Searching, AnObjectWithoutANameIsCalledObject) {
    namespace fs = std::filesystem;
    // The process number keeps test programs that run side by side out of each other's folders.
    const fs::path folder = fs::path(testing::TempDir()) / ("nameless-" + std::to_string(getpid()));
    fs::create_directories(folder);
    for (const fs::path& file : fs::directory_iterator(HarnessOptions{}.resources)) {
        fs::create_symlink(file, folder / file.filename());
    }
    // The link has to go before the new file is written: opening it for writing would follow the
    // link and overwrite the real resource. Removing a link leaves its target alone.
    fs::remove(folder / levelSheet(2).names);
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the game is launched.
    std::ofstream(folder / levelSheet(2).names) << "<plist><dict><key>NameList</key><dict/></dict></plist>";
    launch({.resources = folder});
    enter(2);
    // With an empty list of names, all three slots fall back to the same word.
    EXPECT_THAT(texts(), ElementsAre("00:01", "Object", "Object", "Object"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace game
