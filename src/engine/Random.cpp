/*
 * Draws from two Mersenne Twisters, seeded with the seed and its complement, so that calls to
 * between do not shift the sequence behind arc4random and fraction.
 */
#include "engine/Random.h"

#include <random>

namespace engine {

struct Random::Sources {
    std::mt19937 ranges;
    std::mt19937 bits;
};

Random::Random(std::uint32_t seed)
    : sources_(std::make_unique<Sources>(Sources{std::mt19937(seed), std::mt19937(~seed)})) {}

// Defined here because deleting Sources needs its complete type.
Random::~Random() = default;

// low must not exceed high, as the distribution requires.
int Random::between(int low, int high) { return std::uniform_int_distribution(low, high)(sources_->ranges); }

std::uint32_t Random::arc4random() { return static_cast<std::uint32_t>(sources_->bits()); }

// The 24 bits that remain fit a float exactly, so the largest result is just below 1 and is not
// rounded up to it.
float Random::fraction() { return static_cast<float>(arc4random() >> 8) / (1 << 24); }

}  // namespace engine
