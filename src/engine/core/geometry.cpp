/*
 * Measures distances, and maps boxes and inverts affine transforms.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {

float distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Rect Transform::apply(const Rect& rect) const {
    const Point corner = apply(Point{rect.x, rect.y});
    const Point across = xAxis * rect.width;
    const Point up = yAxis * rect.height;
    // Negative parts of the mapped sides move the corner. A quarter turn left takes a 4 by 2 box
    // at 0 to sides (0, 4) and (-2, 0), hence x -2, width 2 and height 4.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f),
            std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        return std::nullopt;
    }
    Transform result{Point{yAxis.y, -xAxis.y} * (1 / determinant),
                     Point{-yAxis.x, xAxis.x} * (1 / determinant), Point{}};
    // `turn` leaves the origin out, so it can be used before that is set. Scaling by 2 with origin
    // (6, 0) inverts to a half with origin (-3, 0).
    result.origin = result.turn(origin) * -1;
    return result;
}

} // namespace kelvaro
