/*
 * Checks the way of input from desktop events to touches, and from touches to the nodes that
 * answer them. The first tests send touches to the stage and read the order of deliveries from a
 * log, or count the presses of buttons in menus and scroll views. The last group pushes events
 * into SDL's queue and polls them as one frame, writing the touches that come out as text. In
 * both, the expected strings fix the order as well as the content.
 */
#include "engine/sdl/Input.h"
#include "engine/sdl/Sdl.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"
#include "support/Stage.h"

using namespace engine;

namespace game {
namespace {

// Writes what it is told into a log: its letter, then b(egan), m(oved), e(nded) or l(ost).
struct Spy : Node, TouchListener {
    Spy(char letter, std::string& log) : letter(letter), log(log) {}

    // Returning true does not keep the touch from the nodes below: A hears of it after B. The note
    // comes first, so it is logged whatever the callback does to the node.
    bool onTouchesBegan(const Touch&) override {
        note('b');
        if (whenTouched) whenTouched();
        return true;
    }
    void onTouchesMoved(const Touch&) override { note('m'); }
    void onTouchesEnded(const Touch&) override { note('e'); }
    void onTouchLost(const Touch&) override { note('l'); }
    void note(char what) { log += {letter, what, ' '}; }

    char letter;
    std::string& log;
    std::function<void()> whenTouched;
};

class Touches : public Stage {
protected:
    std::string log;
    // Added first, so it lies beneath the other and hears of a touch second.
    Spy& lower = *stage().add<Spy>('A', log);
    Spy& upper = *stage().add<Spy>('B', log);
};

TEST_F(Touches, GoToTheTopmostFirstAndTheSwitchIsReadOnceForEachEvent) {
    InputPause pause;
    // The pause begins while the touch is being delivered, yet A still gets its beginning. Both
    // then hear that the touch is lost, and nothing of the later move, lift or tap.
    upper.whenTouched = [&] { pause = dispatcher().pause(); };
    down(windowCentre);
    move(windowCentre);
    up(windowCentre);
    tap(windowCentre);
    EXPECT_EQ(log, "Bb Ab Bl Al ");
}

TEST_F(Touches, NeverReachANodeThatHasBeenRemoved) {
    upper.whenTouched = [&] { upper.removeFromParent(); };
    down(windowCentre);
    step();
    move(windowCentre);
    lower.removeFromParent();
    up(windowCentre);
    EXPECT_EQ(log, "Bb Ab Am ");
}

TEST_F(Touches, AShownMenuItemSwallowsThemAndActsOnlyIfTheFingerLiftsOnIt) {
    int presses = 0;
    auto* menu = stage().add<Menu>(Vec2{100, 100});
    menu->addItem(square, {0, 0}, [&] { ++presses; });
    tap({100, 100});
    // The finger lifts outside the item, and the next press is cancelled, so neither adds to the
    // one press of the tap.
    drag({100, 100}, {300, 100});
    down({100, 100});
    cancel();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(log, "");

    menu->hide();
    tap({100, 100});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(log, "Bb Ab Be Ae ");
}

TEST_F(Touches, ThatStandForAGestureAreNotTakenForTaps) {
    const Touch touch{0, windowCentre, true};
    harness().application().touch(TouchPhase::Began, {&touch, 1});
    up(windowCentre);
    EXPECT_EQ(log, "");
}

class Scrolling : public Stage {
protected:
    // The content is four times as wide as the view, and the button at x 600 lies beyond the
    // view's edge at 500. Each call puts another view on top of the earlier ones.
    Node& addView(ScrollView::Ends ends) {
        auto* view = stage().add<ScrollView>(Size{500, 400}, ends);
        view->setContentSize({2000, 400});
        for (const float x : {300.0f, 600.0f}) view->content().add<Button>(square, Vec2{x, 200}, [this] { ++presses; });
        return view->content();
    }

    int presses = 0;
};

TEST_F(Scrolling, ADragCancelsThePressAndGlidesOn) {
    const Node& content = addView(ScrollView::Ends::Stop);
    // Four units are still a press and leave the content where it was; otherwise the drag of 100
    // below would not end at exactly -100.
    drag({300, 200}, {304, 200});
    tap({600, 200});  // Clipped away.
    EXPECT_EQ(presses, 1);

    drag({300, 200}, {200, 200});
    EXPECT_EQ(presses, 1);
    EXPECT_FLOAT_EQ(content.position().x, -100);
    wait(3);
    const float rest = content.position().x;
    EXPECT_LT(rest, -200);
    wait(1);
    EXPECT_EQ(content.position().x, rest);
}

TEST_F(Scrolling, StopsOrBouncesAtTheEnds) {
    for (const auto ends : {ScrollView::Ends::Stop, ScrollView::Ends::Bounce}) {
        const Node& content = addView(ends);
        // Starts clear of the buttons and pulls the content to the right from its left end, where
        // only a bouncing view gives way.
        drag({50, 50}, {450, 50});
        EXPECT_EQ(content.position().x > 0, ends == ScrollView::Ends::Bounce);
        wait(2);
        EXPECT_EQ(content.position().x, 0);
    }
}

class DesktopInput : public testing::Test {
protected:
    static void mouse(Uint32 type, int x, int y, Uint32 device = 0) {
        SDL_Event event{};
        // The two kinds of event are different members of SDL's union, with their fields in
        // different orders. The button state stays 0 even for a press, so the type alone tells a
        // press from a release.
        if (type == SDL_MOUSEMOTION) {
            event.motion = {type, 0, 0, device, 0, x, y, 0, 0};
        } else {
            event.button = {type, 0, 0, device, SDL_BUTTON_LEFT, 0, 1, 0, x, y};
        }
        SDL_PushEvent(&event);
    }
    static void finger(Uint32 type, int id, float x) {
        SDL_Event event{};
        event.tfinger = {type, 0, 1, id, x, 0.5f, 0, 0, 1, 0};
        SDL_PushEvent(&event);
    }
    // One frame's events: a letter for the phase, then each touch's point.
    std::string poll() {
        std::ostringstream log;
        // Set anew for each poll, as it writes to this call's log. The input holds a reference to
        // onTouch and so finds the new function; it must not be called once poll() has returned.
        onTouch = [&](TouchPhase phase, std::span<const Touch> touches) {
            // The letters follow the order of the phases, whose value is the index.
            log << "bmec"[static_cast<int>(phase)];
            for (const Touch& touch : touches) PrintTo(touch.location, &log);
        };
        input.poll({200, 400});
        return log.str();
    }

    // Declared before the input, so that events are running before it is made and until after it
    // is gone.
    sdl::Subsystem events{SDL_INIT_EVENTS, "no events"};
    std::function<void(TouchPhase, std::span<const Touch>)> onTouch;
    sdl::Input input{{100, 100}, {std::ref(onTouch), {}, {}, {}}};
};

TEST_F(DesktopInput, MergesEachFingersMovesToOneAFrame) {
    mouse(SDL_MOUSEMOTION, 2, 2);
    mouse(SDL_MOUSEBUTTONDOWN, 20, 40);
    // A window of 200 x 400 maps onto 100 x 100 with y turned over: {20, 40} becomes (10, 90). Of
    // these 40 moves only the last, {60, 40}, comes out, as (30, 90).
    for (int x = 21; x <= 60; ++x) mouse(SDL_MOUSEMOTION, x, 40);
    EXPECT_EQ(poll(), "b(10, 90)m(30, 90)");
    mouse(SDL_MOUSEMOTION, 80, 40);
    mouse(SDL_MOUSEBUTTONUP, 80, 40);
    EXPECT_EQ(poll(), "m(40, 90)e(40, 90)");

    // SDL also reports a finger as a mouse of this id; taking both would make two touches of one.
    mouse(SDL_MOUSEBUTTONDOWN, 20, 40, SDL_TOUCH_MOUSEID);
    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERMOTION}) {
        finger(type, 1, 0.25f);
        finger(type, 2, 0.75f);
    }
    EXPECT_EQ(poll(), "b(25, 50)b(75, 50)m(25, 50)(75, 50)");
}

TEST_F(DesktopInput, TheWheelIsAPinchAboutThePointerThatEndsInNoTap) {
    mouse(SDL_MOUSEMOTION, 100, 200);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // One notch spreads two touches, 10 either side of the pointer at (50, 50), from 20 apart to
    // 23. They end as cancelled, so nothing beneath takes them for a tap.
    wheel.wheel.preciseY = 1;
    SDL_PushEvent(&wheel);
    EXPECT_EQ(poll(), "b(40, 50)(60, 50)m(38.5, 50)(61.5, 50)c(38.5, 50)(61.5, 50)");
}

TEST_F(DesktopInput, AWindowThatLosesTheFocusOrThePointerCancelsThePressesOnIt) {
    const auto windowEvent = [](SDL_WindowEventID id) {
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&event);
    };
    mouse(SDL_MOUSEBUTTONDOWN, 20, 40);
    finger(SDL_FINGERDOWN, 1, 0.25f);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(poll(), "b(10, 90)b(25, 50)c(10, 90)c(25, 50)");
    mouse(SDL_MOUSEMOTION, 30, 40);
    mouse(SDL_MOUSEBUTTONUP, 30, 40);
    EXPECT_EQ(poll(), "") << "what was cancelled does not end again";

    mouse(SDL_MOUSEBUTTONDOWN, 20, 40);
    windowEvent(SDL_WINDOWEVENT_LEAVE);
    // The press was already cancelled when the pointer left, so losing the focus adds no second c.
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(poll(), "b(10, 90)c(10, 90)");
}

}  // namespace
}  // namespace game
