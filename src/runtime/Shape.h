#pragma once

#include "runtime/Sprite.h"

namespace corvie {

/// What collides: a box, or a sprite's mask where an instance has put it, scaled and turned.
class Shape {
public:
    /// Collides with nothing.
    Shape() = default;
    explicit Shape(const Box& box) : bounds_(box) {}
    Shape(const Sprite& sprite, double frame, Point position, Point scale, double angle);

    const Box& bounds() const { return bounds_; }
    bool contains(Point point) const;
    bool overlaps(const Shape& other) const;
    bool overlaps(const Box& box) const { return overlaps(Shape(box)); }
    bool overlaps(const Circle& circle) const;

private:
    Box bounds_;
    const Sprite* sprite_ = nullptr; ///< null when the shape fills its bounds
    int frame_ = 0;
    Point position_;
    Point scale_;
    Point axis_; ///< where the sprite's x axis points
};

} // namespace corvie
