// The homes of a level's tiles on the board, in drawing order: lowest tiles first.
// Layouts are put together by the compiler, so a level costs nothing to load.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

namespace game {

// A place in whole design units.
struct Spot {
    int x = 0;
    int y = 0;

    friend constexpr Spot operator+(Spot a, Spot b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr bool operator==(Spot, Spot) = default;
};

// The distance between neighbours in a layer.
inline constexpr int tilePitch = 70;

class Layout {
public:
    constexpr Layout() = default;
    constexpr Layout(std::initializer_list<Spot> homes) {
        for (const Spot home : homes) add(home);
    }

    constexpr std::span<const Spot> homes() const { return {TilePOS.data(), count_}; }

    constexpr void add(Spot home) { TilePOS.at(count_++) = home; }

    // `upper` laid down after `lower`.
    friend constexpr Layout operator+(Layout lower, const Layout& upper) {
        for (const Spot home : upper.homes()) lower.add(home);
        return lower;
    }

    constexpr Layout first(std::size_t count) const {
        Layout lowest = *this;
        lowest.count_ = std::min(count, count_);
        return lowest;
    }

    constexpr Layout movedBy(Spot shift) const {
        Layout moved;
        for (const Spot home : homes()) moved.add(home + shift);
        return moved;
    }

    constexpr Layout centredOn(Spot centre) const {
        const auto [left, right] = std::ranges::minmax(homes(), {}, &Spot::x);
        const auto [bottom, top] = std::ranges::minmax(homes(), {}, &Spot::y);
        return movedBy({centre.x - (left.x + right.x) / 2, centre.y - (bottom.y + top.y) / 2});
    }

private:
    static constexpr std::size_t capacity = 156;

    std::array<Spot, capacity> TilePOS{};
    std::size_t count_ = 0;
};

}  // namespace game
