/*
 * Checks hit tests on sprite-based and plain box shapes. A small hand-made sprite is placed,
 * scaled, mirrored and turned, and points known to lie on or off its pixels are tried against it.
 * The rest settles what counts when edges just meet.
 */
#include "runtime/Shape.h"

#include <gtest/gtest.h>

namespace corvie {
namespace {

/// Two frames of 4×2 with the origin at the top left: an L, then nothing.
Sprite ell() {
    Sprite sprite{.picture = {"", 8, 2}, .frames = 2, .width = 4, .height = 2, .mask = {0, 0, 4, 2}};
    for (const char pixel : std::string_view("#......."
                                             "####....")) {
        sprite.opaque.push_back(pixel == '#');
    }
    return sprite;
}

TEST(Shape, AnExactMaskFollowsFrameScaleAndAngle) {
    const Sprite sprite = ell();
    const struct {
        double frame;
        Point scale;
        double angle;
        Point inside;
        Point outside;
    } cases[] = {
        {0, {10, 10}, 0, {35, 15}, {35, 5}},     {0, {-10, 10}, 0, {-35, 15}, {-35, 5}},
        {0, {10, 10}, 90, {15, -35}, {5, -35}},  {2.5, {10, 1}, 0, {35, 1.5}, {35, 2.5}},
        {0, {10, 10}, 45, {35, -14}, {28, -21}},
    };
    for (const auto& each : cases) {
        // Frame 2.5 wraps round the two frames to 0.5 and shows frame 0. At scale 10, {35, 15}
        // falls on pixel 3 of row 1, which is set, and {35, 5} on the blank one above it.
        const Shape shape(sprite, each.frame, {100, 100}, each.scale, each.angle);
        EXPECT_TRUE(shape.overlaps(Circle{each.inside + Point{100, 100}, 1})) << each.angle;
        EXPECT_FALSE(shape.contains(each.outside + Point{100, 100})) << each.angle;
    }
    EXPECT_FALSE(Shape(sprite, 1, {}, {1, 1}, 0).overlaps(Box{-9, -9, 9, 9}));
}

TEST(Shape, ATurnedBoxDoesNotFillItsBoundsAndTouchingIsNotOverlapping) {
    Sprite bar = ell();
    // Without pixels the mask box counts, here 100 by 4 and running down to the right: the first
    // box lies on it, the second merely within its bounds.
    bar.opaque.clear();
    const Shape diagonal(bar, 0, {}, {25, 2}, 315);
    EXPECT_TRUE(diagonal.overlaps(Box{30, 30, 40, 40}));
    EXPECT_FALSE(diagonal.overlaps(Box{50, 5, 60, 15}));

    const Shape box(Box{0, 0, 10, 10});
    EXPECT_FALSE(box.overlaps(Box{10, 0, 20, 10}));
    // Measured from the corner {10, 10}, offsets of 3 and 4 give exactly 5, which still counts; 4
    // and 4 give about 5.66.
    EXPECT_TRUE(box.overlaps(Circle{{13, 14}, 5}));
    EXPECT_FALSE(box.overlaps(Circle{{14, 14}, 5}));
}

} // namespace
} // namespace corvie
