/*
 * Computes directions and turns on a screen whose y axis points down, hence the negated sine and
 * the swapped subtraction in atan2.
 */
#include "runtime/Math.h"

namespace corvie {
namespace {

// The cosine of 90 degrees comes out near 6e-17, not 0.
double withoutDust(double value) {
    return std::abs(value) < 1e-12 ? 0 : value;
}

} // namespace

Point polar(double length, double direction) {
    const double angle = radians(direction);
    return {length * withoutDust(std::cos(angle)), length * withoutDust(-std::sin(angle))};
}

Point rotated(Point offset, double angle) {
    if (angle == 0) return offset;
    const Point axis = polar(1, angle);
    // Turning (1, 0) by 90 gives (0, -1).
    return {offset.x * axis.x - offset.y * axis.y, offset.x * axis.y + offset.y * axis.x};
}

double distance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

double directionTo(Point from, Point to) {
    const double degrees = std::atan2(from.y - to.y, to.x - from.x) * 180 / pi;
    // -90 becomes 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

} // namespace corvie
