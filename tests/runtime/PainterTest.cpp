/*
 * Checks where text and sprites land when a Painter of the test's own paints them. Text is painted
 * on a real canvas, and the columns and rows that are not black show its place and size. The shake
 * is checked through the painter's record, which holds the places on the screen.
 */
#include <gtest/gtest.h>

#include <set>

#include "drive/Harness.h"
#include "platform/PixelCanvas.h"

namespace corvie {
namespace {

/// Paints on a black screen, in white and in one font, and tells where the picture is lit.
class PainterTest : public testing::Test {
protected:
    PainterTest() { painter.setFont("fntFixedsys"); }

    // Each call begins a new black frame, so what was lit before is gone.
    void paint(const std::function<void()>& draw, const View& view = {}) {
        painter.beginFrame(&canvas, colours::black, view);
        draw();
        painter.endFrame();
    }
    std::set<int> litColumns() const { return lit(true); }
    std::set<int> litRows() const { return lit(false); }

    Harness game;
    Painter painter{game.assets};
    PixelCanvas canvas;

private:
    // The set is in order, so its first and last are the edges of what is lit.
    std::set<int> lit(bool columns) const {
        std::set<int> found;
        for (int y = 0; y < screenHeight; ++y) {
            for (int x = 0; x < screenWidth; ++x) {
                if (canvas.pixel(x, y) != colours::black) found.insert(columns ? x : y);
            }
        }
        return found;
    }
};

TEST_F(PainterTest, ATextIsAlignedOnItsAnchorByItsWidth) {
    // The share of the text's width that lies left of the anchor. A centred text 100 wide starts
    // at 320 - 50 = 270.
    const struct {
        Align align;
        double leftOfAnchor;
    } cases[] = {{Align::left, 0}, {Align::centre, 0.5}, {Align::right, 1}};
    for (const auto& c : cases) {
        paint([&] {
            painter.setAlign(c.align);
            painter.text({320, 100}, "WWWWWWWWWW");
        });
        const std::set<int> columns = litColumns();
        ASSERT_FALSE(columns.empty());
        // Both edge columns are lit, hence the 1.
        const int width = *columns.rbegin() + 1 - *columns.begin();
        EXPECT_GT(width, 50);
        EXPECT_NEAR(*columns.begin(), 320 - c.leftOfAnchor * width, 3) << static_cast<int>(c.align);
    }
}

TEST_F(PainterTest, EachLineOfATextStartsItsOwnSpacingBelowTheLast) {
    paint([&] { painter.text({100, 100}, "H"); });
    const std::set<int> oneLine = litRows();
    ASSERT_FALSE(oneLine.empty());
    for (const double spacing : {0.0, 45.0}) {
        paint([&] { painter.text({100, 100}, "H\nH", {.lineSpacing = spacing}); });
        // A spacing of 0 stands for the font's own line height.
        const double step = spacing > 0 ? spacing : game.assets.font("fntFixedsys").lineHeight;
        std::set<int> twoLines = oneLine;
        // The same letter stands on both lines, so the rows expected are those of one line and the
        // same rows moved down by a step.
        for (const int row : oneLine) twoLines.insert(row + static_cast<int>(step));
        EXPECT_EQ(litRows(), twoLines) << "spacing " << spacing;
    }
}

TEST_F(PainterTest, AShakeMovesTheRoomButWhatIsPlacedOnTheViewMovesWithIt) {
    // While the second view is shown the room is drawn from its origin, and the view's own drawing moves as much.
    const View view{.origin = {200, 100}, .secondShown = true, .secondOrigin = {203, 98}};
    // This painter is not the harness's, so it is told to record, and before its frame begins.
    painter.startRecording();
    paint(
        [&] {
            painter.useRoomCoordinates();
            painter.sprite("sprSoul", 0, {300, 200});
            painter.useViewCoordinates();
            painter.sprite("sprSoul", 0, {50, 60});
        },
        view);
    const auto drawn = painter.record().spritesNamed("sprSoul");
    ASSERT_EQ(drawn.size(), 2);
    // Off the second origin: 300 - 203 = 97 and 200 - 98 = 102.
    EXPECT_EQ(drawn[0]->at, (Point{97, 102}));
    // Moved by the difference of the origins: 50 + 200 - 203 = 47 and 60 + 100 - 98 = 62.
    EXPECT_EQ(drawn[1]->at, (Point{47, 62}));
}

} // namespace
} // namespace corvie
