/*
 * Shows part of a picture by building a fan in the unit square, scaling it to the node's size and
 * handing it to the painter, which samples the matching part of the texture.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/scene/Painter.h"

namespace engine {
namespace {

// Both shapes are fans within the unit square.

std::vector<Vec2> bar(float share) { return {{0, 0}, {share, 0}, {share, 1}, {0, 1}}; }

std::vector<Vec2> sweep(float share) {
    constexpr Vec2 centre{0.5f, 0.5f};
    const auto onEdge = [&](float degrees) {
        const Vec2 ray = direction(90 - degrees);
        // Dividing by the larger component stretches the ray to the square's edge: at 45 degrees
        // it ends in the corner (1, 1).
        return centre + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    std::vector<Vec2> points{centre, onEdge(0)};
    // Corners already passed must be points of their own, or the fan would cut straight across
    // them. A share of 0.5 is 180 degrees, which takes in 45 and 135.
    for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        if (corner < share * 360) points.push_back(onEdge(corner));
    }
    points.push_back(onEdge(share * 360));
    return points;
}

}  // namespace

void ProgressTimer::draw(Painter& painter, const Transform& toScreen) {
    if (percentage_ == 0 || !painter.canSee(toScreen, size())) return;
    std::vector<Vec2> points = type_ == Type::Bar ? bar(percentage_ / 100) : sweep(percentage_ / 100);
    for (Vec2& point : points) point = point * size().corner();
    painter.fan(&texture(painter), toScreen, size(), points, white.withAlpha(opacity()));
}

}  // namespace engine
