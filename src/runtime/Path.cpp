/*
 * Measures the line once when it is made, then walks its legs on each advance to turn the distance
 * travelled into an offset.
 */
#include "runtime/Path.h"

namespace corvie {

Path::Path(std::vector<Point> points) : points_(std::move(points)) {
    for (std::size_t i = 1; i < points_.size(); ++i) length_ += distance(points_[i - 1], points_[i]);
}

Point Path::advance(double pixels) {
    // Without any length, the fmod below would give NaN.
    if (length_ == 0) return {};
    // On a path of 100, going 30 on from 90 leaves 20.
    travelled_ = std::fmod(travelled_ + pixels, length_);
    double left = travelled_;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const double leg = distance(points_[i - 1], points_[i]);
        if (left < leg) return points_[i - 1] + (points_[i] - points_[i - 1]) * (left / leg) - points_.front();
        left -= leg;
    }
    return {};
}

} // namespace corvie
