// Which kind each tile gets. An order is the numbers 1 to N, each once.
#pragma once

#include <span>
#include <vector>

namespace game {

std::vector<int> randomOrder(int count);

// Lays out `groupSize` each of randomly chosen kinds, and gives every tile the one at its place
// in `dealOrder`.
std::vector<int> dealKinds(std::span<const int> dealOrder, int groupSize);

}  // namespace game
