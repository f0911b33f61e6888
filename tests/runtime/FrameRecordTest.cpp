/*
 * Checks the record that the painter keeps of each frame, by which other tests can tell what was
 * drawn without looking at pixels. An Easel runs a test's painting inside a real game frame, and
 * the frame's record is then searched for sprites, texts and shapes. Places are given in the room
 * or on the view but noted on the screen, so the fixture moves the view away from the room's
 * origin to tell them apart.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "drive/Harness.h"
#include "runtime/Fault.h"

namespace corvie {
namespace {

/// Draws whatever the test gives it.
class Easel : public Instance {
public:
    std::function<void(Painter&)> paint;

private:
    void draw(Painter& painter) override {
        if (paint) paint(painter);
    }
};

class FrameRecordTest : public testing::Test {
protected:
    FrameRecordTest() {
        // The type must be known before one is made, and this name is what the record gives as the
        // drawer.
        game.world.types().add<Easel>("Easel");
        // A room larger than the screen, with her far enough in that the view has moved to (380, 160).
        game.enterRoom(Room{.width = 1280, .height = 960, .placements = {{.type = "objMainChar"}}}, {700, 400});
    }

    // The painting runs within the wait, when the new Easel is drawn, and not when this is called.
    // The record is the game's own, so it is returned by reference.
    const FrameRecord& drawnBy(std::function<void(Painter&)> paint) {
        game.world.make<Easel>({}).paint = std::move(paint);
        game.wait(1);
        return game.frame();
    }

    Harness game;
};

TEST_F(FrameRecordTest, NotesEachSpriteWhereItLandsOnTheScreenWithItsFrameColourAndDrawer) {
    const FrameRecord& frame = drawnBy([](Painter& painter) {
        painter.sprite("sprSoul", 1, {400, 200}, {.scale = 2, .colour = colours::yellow, .alpha = 0.5});
        painter.cover(colours::black, 0.5);
        // Still in room coordinates, as the switch to the view comes after it.
        painter.rectangle({400, 200, 410, 220}, colours::red);
        painter.useViewCoordinates();
        painter.sprite("sprSoul", 0, {10, 20});
        painter.sprite("sprSoul", 0, {30, 40}, {.alpha = 0}); // unseen, so not noted
    });
    const auto hearts = frame.spritesNamed("sprSoul");
    ASSERT_EQ(hearts.size(), 2U);
    // The view's origin is taken off: 400 - 380 = 20 and 200 - 160 = 40. The second heart was
    // placed on the view, so it stays at (10, 20).
    EXPECT_EQ(hearts[0]->at, (Point{20, 40})) << "room places are turned into the screen's";
    EXPECT_EQ(hearts[0]->frame, 1);
    EXPECT_EQ(hearts[0]->scale, (Point{2, 2}));
    EXPECT_EQ(hearts[0]->colour, colours::yellow);
    EXPECT_EQ(hearts[0]->alpha, 0.5);
    EXPECT_EQ(hearts[0]->by, "Easel");
    EXPECT_EQ(hearts[1]->at, (Point{10, 20}));
    EXPECT_EQ(hearts[1]->colour, colours::white);
    // Asked for one sprite where there are two, the record gives the first drawn.
    EXPECT_EQ(frame.sprite("sprSoul"), hearts[0]);
    // Shapes land on the screen too, and a cover is the whole screen wherever the view is.
    ASSERT_EQ(frame.shapes.size(), 2U);
    const auto edges = [](const Box& box) { return std::array{box.left, box.top, box.right, box.bottom}; };
    EXPECT_EQ(edges(frame.shapes[0].box), (std::array<double, 4>{0, 0, screenWidth, screenHeight}));
    // Both corners move with the view: 400 and 410 become 20 and 30, 200 and 220 become 40 and 60.
    EXPECT_EQ(edges(frame.shapes[1].box), (std::array<double, 4>{20, 40, 30, 60}));
}

TEST_F(FrameRecordTest, NotesTheColourOfEachLetterAndTheOrderOfEverythingDrawn) {
    const FrameRecord& frame = drawnBy([](Painter& painter) {
        painter.useViewCoordinates();
        painter.setFont("fntFixedsys");
        painter.rectangleOutline({10, 10, 110, 60}, colours::white);
        painter.text({20, 20}, "* FROG", {.scale = 2, .colour = colours::yellow});
        // Only the b has a colour of its own; the others take the one given to the whole call.
        const Glyph letters[] = {{'a', {20, 40}}, {'b', {30, 40}, colours::red}, {'c', {40, 40}}};
        painter.glyphs(letters, {.colour = colours::white});
        painter.text({20, 50}, "gone", {.alpha = 0});
    });
    ASSERT_EQ(frame.texts.size(), 2U);
    // Part of a text is enough to find it.
    const DrawnText* frog = frame.text("FROG");
    ASSERT_NE(frog, nullptr);
    EXPECT_EQ(frog->at, (Point{20, 20}));
    EXPECT_EQ(frog->font, "fntFixedsys");
    EXPECT_EQ(frog->scale, (Point{2, 2}));
    EXPECT_TRUE(frog->inColour("* FROG", colours::yellow));
    const DrawnText* letters = frame.text("abc");
    ASSERT_NE(letters, nullptr);
    EXPECT_EQ(letters->at, (Point{20, 40}));
    EXPECT_EQ(letters->coloursOf("abc"), (std::vector{colours::white, colours::red, colours::white}));
    EXPECT_TRUE(letters->inColour("b", colours::red));
    // Each letter of the part must have the colour, and the a is white.
    EXPECT_FALSE(letters->inColour("ab", colours::red));
    EXPECT_FALSE(letters->inColour("x", colours::white)) << "a text that is not there is in no colour";
    EXPECT_EQ(frame.text("gone"), nullptr);
    // Texts are joined in the order they were drawn, without the one at alpha 0.
    EXPECT_EQ(frame.allTexts(), "* FROG | abc");

    // The outline is one shape, not the four strips that paint it, and it came first.
    ASSERT_EQ(frame.shapes.size(), 1U);
    EXPECT_EQ(frame.shapes[0].kind, DrawnShape::Kind::outline);
    EXPECT_EQ(frame.shapes[0].box.right, 110);
    // Shapes and texts are kept in separate lists but numbered in one order, so they can be
    // compared.
    EXPECT_LT(frame.shapes[0].order, frog->order);
    EXPECT_LT(frog->order, letters->order);
}

TEST_F(FrameRecordTest, ListsEverythingOnALineOfItsOwnForAPersonToRead) {
    const FrameRecord& frame = drawnBy([](Painter& painter) {
        painter.useViewCoordinates();
        painter.setFont("fntFixedsys");
        painter.cover(colours::black, 0.25);
        painter.sprite("sprSoul", 0, {10, 20}, {.colour = colours::red});
        const Glyph letters[] = {{'o', {0, 0}}, {'k', {8, 0}, Colour{1, 2, 3}}};
        painter.glyphs(letters);
    });
    const std::string listing = frame.listing();
    // Letters are grouped into runs of one colour, each with its first and last index: the o is
    // 0-0 and the k is 1-1. A colour without a name is written in hex, and a full alpha is left
    // out.
    EXPECT_NE(listing.find("cover 0,0 to 640,480 black alpha 0.25 by Easel\n"
                           "sprite sprSoul 0 at 10,20 red by Easel\n"
                           "text \"ok\" in fntFixedsys at 0,0 white 0-0, #010203 1-1 by Easel\n"),
              std::string::npos)
        << listing;
}

TEST(FrameRecord, IsKeptOnlyWhenAskedFor) {
    Harness game;
    // A harness records from the start, as the tests above rely on, so it has to be stopped first.
    game.world.painter().stopRecording();
    game.wait(1);
    EXPECT_THROW(game.frame(), Fault);
    game.world.painter().startRecording();
    // A new frame must be drawn before there is a record to ask for.
    game.wait(1);
    EXPECT_NO_THROW(game.frame());
}

} // namespace
} // namespace corvie
