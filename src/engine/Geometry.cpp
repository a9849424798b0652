/*
 * Does the longer sums for the geometry types: unit vectors from angles, the inverse of an affine
 * map and the box around a transformed rectangle.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace engine {

Vec2 direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

Vec2 Transform::undo(Vec2 point) const {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // The determinant, which is 0 when the axes are parallel or one has no length; the map then
    // has no inverse.
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return {infinity, infinity};
    const Vec2 v = point - origin;
    // Cramer's rule. With axes {2, 0} and {0, 4} and the origin at 0, the area is 8, and {6, 8}
    // goes back to {24 / 8, 16 / 8} = {3, 2}.
    return {(v.x * yAxis.y - v.y * yAxis.x) / area, (v.y * xAxis.x - v.x * xAxis.y) / area};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 a = apply({rect.left, rect.bottom});
    const Vec2 b = apply({rect.right, rect.bottom});
    const Vec2 c = apply({rect.left, rect.top});
    const Vec2 d = apply({rect.right, rect.top});
    // After a turn or a flip any corner may be the outermost, so all four are compared.
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right, top};
}

}  // namespace engine
