#pragma once

#include <vector>

#include "runtime/Math.h"

namespace corvie {

/// Travels along a line through the given points, and starts over at its end.
class Path {
public:
    explicit Path(std::vector<Point> points);

    /// Goes on by that many pixels and returns the offset from the first point.
    Point advance(double pixels);

private:
    std::vector<Point> points_;
    double length_ = 0;
    double travelled_ = 0;
};

} // namespace corvie
