#include "runtime/Slide.h"

#include <gtest/gtest.h>

namespace corvie {
namespace {

TEST(Slide, StopsAtTheSolidOnEachBlockedAxisAndSlidesAlongTheOther) {
    // A point in a room walled off from x = 10 on, with a block from x = 4 to 6 below y = 20.
    const auto free = [](Point place) { return place.x < 10 && !(place.x >= 4 && place.x < 6 && place.y >= 20); };
    const struct {
        Point from;
        Point speeds;
        Point to;
        Point speedsAfter;
    } cases[] = {
        {{5, 5}, {8, 0}, {9, 5}, {0, 0}},       // up to the wall, pixel by pixel
        {{5, 5}, {8, 3}, {9, 8}, {0, 3}},       // and on along it
        {{2, 15}, {3, 7}, {2, 22}, {0, 7}},     // a corner that only the two together would cut: the horizontal goes
        {{5, 10}, {0, 12}, {5, 19}, {0, 0}},    // down onto the block
        {{5.5, 25}, {5, 0}, {5.5, 25}, {0, 0}}, // from inside a solid, not even towards the next
        {{8.5, 5}, {2.5, 0}, {9.5, 5}, {0, 0}}, // whole pixels only
    };
    for (const auto& test : cases) {
        Point speeds = test.speeds;
        EXPECT_EQ(slideAlongSolids(test.from, speeds, free), test.to) << test.from.x << "," << test.from.y;
        EXPECT_EQ(speeds, test.speedsAfter) << test.from.x << "," << test.from.y;
    }
}

} // namespace
} // namespace corvie
