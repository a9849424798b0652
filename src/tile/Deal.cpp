#include "tile/Deal.h"

#include <numeric>

#include "engine/Engine.h"
#include "tile/Tile.h"

using namespace engine;

namespace game {

// Not std::shuffle, whose result for a given seed differs between standard libraries.
std::vector<int> randomOrder(int count) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 1);
    for (int last = count - 1; last > 0; --last) std::swap(order[last], order[rng().between(0, last)]);
    return order;
}

std::vector<int> dealKinds(std::span<const int> dealOrder, int groupSize) {
    const std::vector<int> iconOrder = randomOrder(tileKinds);
    std::vector<int> kinds;
    for (const int place : dealOrder) kinds.push_back(iconOrder.at((place - 1) / groupSize));
    return kinds;
}

}  // namespace game
