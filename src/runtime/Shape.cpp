/*
 * Decides whether shapes touch, from cheap to costly. Bounding boxes are compared first, and where
 * both sides fill their bounds that settles it. Otherwise the shared area is sampled about once a
 * pixel, and each sample is carried back into the sprite's own pixels to look it up in the mask. A
 * sprite whose scaled mask is empty ends up like a default shape, which collides with nothing.
 */
#include "runtime/Shape.h"

#include <algorithm>

namespace corvie {
namespace {

/// Whether the test holds anywhere in the box, trying about one point for each pixel.
template <class Test>
bool anywhereIn(const Box& box, Test test) {
    // Rounding up keeps the steps at one pixel or less, and samples sit in the middle of their
    // cells: a width of 2.5 gives 3 columns, at about 0.42, 1.25 and 2.08. Callers rule out an
    // empty box beforehand.
    const int columns = static_cast<int>(std::ceil(box.width()));
    const int rows = static_cast<int>(std::ceil(box.height()));
    const Point step{box.width() / columns, box.height() / rows};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (test(Point{box.left + (column + 0.5) * step.x, box.top + (row + 0.5) * step.y})) return true;
        }
    }
    return false;
}

// The upright box around a turned one. At 90 degrees a box of 20 by 10 gets half sizes of 5 and
// 10.
Box turnedBounds(const Box& box, double angle) {
    const Point centre = rotated(box.centre(), angle);
    const Point axis = polar(1, angle);
    const Point half{(std::abs(axis.x) * box.width() + std::abs(axis.y) * box.height()) / 2,
                     (std::abs(axis.y) * box.width() + std::abs(axis.x) * box.height()) / 2};
    return Box::between(centre - half, centre + half);
}

} // namespace

Shape::Shape(const Sprite& sprite, double frame, Point position, Point scale, double angle) {
    // Puts the origin at (0, 0), the point that scaling and turning leave in place.
    const Box mask = sprite.mask.moved(sprite.origin * -1);
    const Box scaled =
        Box::between({mask.left * scale.x, mask.top * scale.y}, {mask.right * scale.x, mask.bottom * scale.y});
    if (scaled.empty()) return;
    bounds_ = (angle == 0 ? scaled : turnedBounds(scaled, angle)).moved(position);
    // A plain box turned by quarter turns is still an upright box, so the bounds are exact and no
    // sprite is kept.
    if (sprite.opaque.empty() && (angle == 0 || std::fmod(angle, 90) == 0)) return;
    // Only the address is kept, so the sprite has to outlive the shape.
    sprite_ = &sprite;
    frame_ = sprite.frameAt(frame);
    position_ = position;
    scale_ = scale;
    axis_ = polar(1, angle);
}

bool Shape::contains(Point point) const {
    if (!bounds_.contains(point)) return false;
    if (!sprite_) return true;
    const Point offset = point - position_;
    // Undoes the placement in reverse: turns back by the angle, divides by the scale, adds the
    // origin. The scale is not zero here, since an empty scaled mask never gets a sprite.
    const Point pixel = sprite_->origin + Point{(offset.x * axis_.x + offset.y * axis_.y) / scale_.x,
                                                (offset.y * axis_.x - offset.x * axis_.y) / scale_.y};
    // The bounds of a turned mask have corners that the mask does not reach.
    if (!sprite_->mask.contains(pixel)) return false;
    if (sprite_->opaque.empty()) return true;
    // Frames lie side by side in the strip: pixel 5 of frame 2, at 32 a frame, is column 69.
    const int column = frame_ * sprite_->width + static_cast<int>(pixel.x);
    return sprite_->opaque[static_cast<std::size_t>(pixel.y) * sprite_->picture.width + column];
}

bool Shape::overlaps(const Shape& other) const {
    const Box shared = bounds_.intersection(other.bounds_);
    if (shared.empty()) return false;
    if (!sprite_ && !other.sprite_) return true;
    return anywhereIn(shared, [&](Point point) { return contains(point) && other.contains(point); });
}

bool Shape::overlaps(const Circle& circle) const {
    if (bounds_.empty()) return false;
    // The box's point closest to the centre, or the centre itself if it is inside, which makes the
    // distance 0.
    const Point nearest{std::clamp(circle.centre.x, bounds_.left, bounds_.right),
                        std::clamp(circle.centre.y, bounds_.top, bounds_.bottom)};
    if (above(distance(nearest, circle.centre), circle.radius)) return false;
    if (!sprite_) return true;
    // The square around the circle limits the sampling; the distance test then leaves out its
    // corners.
    const Box shared = bounds_.intersection(Box::between(circle.centre, circle.centre).grown(circle.radius));
    return !shared.empty() && anywhereIn(shared, [&](Point point) {
        return contains(point) && distance(point, circle.centre) <= circle.radius;
    });
}

} // namespace corvie
