// The game's two sources of chance. Both follow from one seed, so a run can be repeated.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed);
    ~Random();

    // Uniform in [low, high].
    int between(int low, int high);
    // 32 uniform bits, from the second source.
    std::uint32_t arc4random();
    // Uniform in [0, 1), from the second source.
    float fraction();

private:
    struct Sources;  // Keeps <random>, which is slow to compile, out of every game file.
    std::unique_ptr<Sources> sources_;
};

}  // namespace engine
