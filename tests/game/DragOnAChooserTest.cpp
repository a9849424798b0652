// A finger that drags across a place or a card scrolls, or does nothing, but never opens it: not even
// while a thumb rests on the view, which then follows the thumb.
#include "support/Player.h"

using namespace engine;

namespace game {
namespace {

struct Chooser {
    std::string screen;
    Vec2 place;  // On a place or a card that a tap there opens, which the thumb is not on.
};

void PrintTo(const Chooser& chooser, std::ostream* stream) { *stream << chooser.screen; }

class DragOnAChooser : public Player, public testing::WithParamInterface<Chooser> {};

TEST_P(DragOnAChooser, OpensNothingWhileAThumbRests) {
    constexpr Vec2 thumb{600, 100};
    const Vec2 start = GetParam().place;
    open(GetParam().screen);
    forgetEvents();
    down(thumb, 0);
    step();
    down(start, 1);
    for (int moves = 1; moves <= 10; ++moves) {
        move(start - Vec2{10.0f * static_cast<float>(moves), 0}, 1);
        step();
    }
    up(start - Vec2{100, 0}, 1);
    wait(2);
    ASSERT_EQ(scene(), GetParam().screen);
    EXPECT_EQ(timesHeard(sounds::tap), 0);
    cancel(0);

    tap(start);  // A tap there still opens it.
    waitUntil([] { return scene() != GetParam().screen; }, "the tap to open a screen");
}

// The bathroom, and the second level's card.
INSTANTIATE_TEST_SUITE_P(Both, DragOnAChooser,
                         testing::Values(Chooser{"LevelScreen", {672, 466}}, Chooser{"HO_LevelScreen", {1000, 350}}),
                         [](const auto& info) { return info.param.screen; });

}  // namespace
}  // namespace game
