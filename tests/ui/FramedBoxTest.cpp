#include "ui/FramedBox.h"

#include <gtest/gtest.h>

#include "drive/Harness.h"
#include "platform/PixelCanvas.h"

namespace corvie {
namespace {

/// A box from (100, 100) to (300, 200) on grey, in the border's colour that the test sets.
struct Framed final : Instance {
    static inline Colour border = colours::white;
    void draw(Painter& painter) override {
        painter.useViewCoordinates();
        painter.cover(colours::grey);
        drawFramedBox(painter, {100, 100, 300, 200}, border);
    }
};

TEST(FramedBox, IsBlackWithinABorderFivePixelsWide) {
    Harness game;
    game.world.types().add<Framed>("framed");
    game.enterRoom(Room{.name = "rmBox", .placements = {{.type = "framed"}}}, {});
    for (const Colour border : {colours::white, colours::red}) {
        Framed::border = border;
        game.wait(1);
        const PixelCanvas& picture = game.picture();
        // Across the middle, from outside to inside and out again: each edge and the pixel beyond it.
        const std::pair<int, Colour> across[] = {{99, colours::grey},   {100, border},         {104, border},
                                                 {105, colours::black}, {294, colours::black}, {295, border},
                                                 {299, border},         {300, colours::grey}};
        for (const auto& [at, colour] : across) {
            EXPECT_EQ(picture.pixel(at, 150), colour) << "x " << at;
        }
        const std::pair<int, Colour> down[] = {{99, colours::grey},   {100, border},         {104, border},
                                               {105, colours::black}, {194, colours::black}, {195, border},
                                               {199, border},         {200, colours::grey}};
        for (const auto& [at, colour] : down) {
            EXPECT_EQ(picture.pixel(200, at), colour) << "y " << at;
        }
    }
}

} // namespace
} // namespace corvie
