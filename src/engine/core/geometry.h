#pragma once

#include <optional>

namespace kelvaro {

/// A place or an offset in points, y up.
struct Point {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float k) { return {a.x * k, a.y * k}; }
};

float distance(Point a, Point b);

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;

    constexpr Point center() const { return {width / 2, height / 2}; }
};

/// In a scene (x, y) is the bottom-left corner; in an image it is the top-left one.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    constexpr Size size() const { return {width, height}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }

    constexpr bool contains(Point p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

/// An affine map: p becomes p.x * xAxis + p.y * yAxis + origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    constexpr Point turn(Point offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Point apply(Point p) const { return turn(p) + origin; }

    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;

    /// Nothing when the map flattens the plane (a scale of 0).
    std::optional<Transform> inverse() const;

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
    }
};

/// Anchor points: which point of a node's box stands at its position.
namespace anchor {
inline constexpr Point kBottomLeft{0, 0};
inline constexpr Point kBottom{0.5f, 0};
inline constexpr Point kBottomRight{1, 0};
inline constexpr Point kLeft{0, 0.5f};
inline constexpr Point kCenter{0.5f, 0.5f};
inline constexpr Point kRight{1, 0.5f};
inline constexpr Point kTopLeft{0, 1};
inline constexpr Point kTop{0.5f, 1};
} // namespace anchor

} // namespace kelvaro
