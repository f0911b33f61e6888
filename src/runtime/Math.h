#pragma once

#include <cmath>

namespace corvie {

constexpr double pi = 3.14159265358979323846;

/// Fractions that are built up in steps compare through these: 22 steps of 0.05 are not above 1.1.
constexpr double tolerance = 1e-5;
constexpr bool above(double value, double limit) {
    return value > limit + tolerance;
}
constexpr bool below(double value, double limit) {
    return value < limit - tolerance;
}
constexpr bool same(double a, double b) {
    return !above(a, b) && !below(a, b);
}

/// A place or an offset in pixels; y grows downward.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
};

/// An upright rectangle. Its right and bottom edges lie outside it, so boxes that only touch do not overlap.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    /// The box between two opposite corners, given in any order.
    static constexpr Box between(Point a, Point b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y};
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool empty() const { return !above(right, left) || !above(bottom, top); }
    constexpr bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr Box moved(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr Box grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    constexpr Box intersection(const Box& other) const {
        return {left > other.left ? left : other.left, top > other.top ? top : other.top,
                right < other.right ? right : other.right, bottom < other.bottom ? bottom : other.bottom};
    }
    constexpr bool overlaps(const Box& other) const { return !intersection(other).empty(); }
};

struct Circle {
    Point centre;
    double radius = 0;
};

// Angles are in degrees, anticlockwise on screen: 0 is right, 90 up, 180 left, 270 down.

constexpr double radians(double degrees) {
    return degrees * pi / 180;
}

/// The offset of that length in that direction; exact along the four axes.
Point polar(double length, double direction);
/// The offset turned about (0, 0).
Point rotated(Point offset, double angle);
double distance(Point a, Point b);
/// From 0 up to 360; 0 when the points are the same.
double directionTo(Point from, Point to);

} // namespace corvie
