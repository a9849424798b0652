// What a child has to put away in a room must be there to be seen: once the dustbin has come in,
// each piece of trash and each thing out of place shows at least half of its drawing past whatever
// is drawn over it.
// Measured on the baked pictures, point by point of the screen.
#include "app/Rooms.h"
#include "shell/Hand_Indication.h"
#include "support/Drawings.h"
#include "support/RoomPlayer.h"

using namespace engine;

namespace game {
namespace {

// The sprites that the player sees, in the order in which they are drawn; the hint's hand, which
// passes over everything, is left out.
void inDrawingOrder(const Node& node, std::vector<const Sprite*>& order) {
    if (!node.isVisible() || node.isParked() || dynamic_cast<const Hand_Indication*>(&node)) return;
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) inDrawingOrder(**child, order);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && Player::sees(*sprite))
        order.push_back(sprite);
    for (; child != children.end(); ++child) inDrawingOrder(**child, order);
}

// The share of the sprite's drawn points, one screen unit apart, that nothing drawn after it covers.
float shownShare(const Sprite& thing) {
    std::vector<const Sprite*> order;
    inDrawingOrder(*director().runningScene(), order);
    const auto self = std::ranges::find(order, &thing);
    if (self == order.end()) return 0;
    const std::vector<const Sprite*> over(std::next(self), order.end());

    const Rect drawn = drawingOf(thing);
    int points = 0;
    int shown = 0;
    for (float x = drawn.left + 0.5f; x < drawn.right; ++x) {
        for (float y = drawn.bottom + 0.5f; y < drawn.top; ++y) {
            if (!drawsAt(thing, {x, y})) continue;
            ++points;
            shown += std::ranges::none_of(over, [&](const Sprite* above) { return drawsAt(*above, {x, y}); });
        }
    }
    return points == 0 ? 0 : static_cast<float>(shown) / static_cast<float>(points);
}

class ThingsToPutAway : public RoomPlayer, public testing::WithParamInterface<int> {};

TEST_P(ThingsToPutAway, ShowAtLeastHalfOfTheirDrawingsOnceTheDustbinIsIn) {
    enterRoom(GetParam());
    const Sprite& bin = sprite("PA_Dustbin.png");
    waitUntil([&] { return !bin.isRunningActions() && bin.position() == sheet().binEntry; }, "the dustbin");
    for (const Family* things : {&sheet().trash, &sheet().moveItems}) {
        for (std::size_t i = 0; i < things->places.size(); ++i) {
            EXPECT_GE(shownShare(member(*things, i)), 0.5f) << things->picture(i) << " is mostly hidden";
        }
    }
}

std::vector<int> roomNumbers() {
    std::vector<int> numbers;
    for (const RoomEntry& room : rooms) numbers.push_back(room.number);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(, ThingsToPutAway, testing::ValuesIn(roomNumbers()),
                         [](const auto& info) { return "Room" + std::to_string(info.param); });

}  // namespace
}  // namespace game
