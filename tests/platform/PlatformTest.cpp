/*
 * Checks the parts that stand between the game and the machine: key events becoming the game's
 * keys, the time given to each frame, and pictures painted into pixels. Keys are fed in as made-up
 * SDL events, and the pacer gets its times as arguments, so neither needs a window or a real wait.
 * The canvas tests paint a frame, alone or through a Painter, and read single pixels back.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "drive/Harness.h"
#include "platform/FramePacer.h"
#include "platform/KeyTranslator.h"
#include "platform/PixelCanvas.h"
#include "platform/Sdl.h"

namespace corvie {
namespace {

using namespace std::chrono_literals;

class KeyTranslatorTest : public testing::Test {
protected:
    // The frame begins after the event is handled, so a press shows as pressed in the frame that
    // the test looks at next.
    void send(Uint32 type, SDL_Scancode place, SDL_Keycode meaning, bool repeat = false) {
        SDL_Event event{};
        event.key = {.type = type, .repeat = static_cast<Uint8>(repeat), .keysym = {place, meaning}};
        translator.handle(event, keys);
        keys.beginFrame();
    }

    KeyTranslator translator;
    Keyboard keys;
};

TEST_F(KeyTranslatorTest, KeysMeanWhatIsPrintedOnThemOrElseWhereTheyLie) {
    // A key whose meaning is a letter the game knows goes by that meaning, so the German Z counts
    // although it lies at Y. A Russian letter is none of them, so its place decides. The digits of
    // the pad stay apart from those of the top row.
    const std::tuple<SDL_Scancode, SDL_Keycode, Key> cases[] = {
        {SDL_SCANCODE_Y, SDLK_z, Key::Z}, // German
        {SDL_SCANCODE_Z, 0x44f, Key::Z},  // Russian
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_RCTRL, SDLK_RCTRL, Key::Ctrl},
        {SDL_SCANCODE_KP_8, SDLK_KP_8, Key::Num8},
        {SDL_SCANCODE_0, SDLK_0, Key::Digit0},
        {SDL_SCANCODE_1, SDLK_1, Key::Digit1},
        {SDL_SCANCODE_KP_0, SDLK_KP_0, Key::Num0},
        // The keys that the game is played with.
        {SDL_SCANCODE_A, SDLK_a, Key::A},
        {SDL_SCANCODE_Z, SDLK_z, Key::Z},
        {SDL_SCANCODE_X, SDLK_x, Key::X},
        {SDL_SCANCODE_C, SDLK_c, Key::C},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, Key::Enter},
        {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, Key::Shift},
        {SDL_SCANCODE_LCTRL, SDLK_LCTRL, Key::Ctrl},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, Key::Esc},
        {SDL_SCANCODE_F4, SDLK_F4, Key::F4},
        {SDL_SCANCODE_LEFT, SDLK_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, SDLK_RIGHT, Key::Right},
        {SDL_SCANCODE_UP, SDLK_UP, Key::Up},
        {SDL_SCANCODE_DOWN, SDLK_DOWN, Key::Down},
    };
    for (const auto& [place, meaning, key] : cases) {
        send(SDL_KEYDOWN, place, meaning);
        EXPECT_TRUE(keys.pressed(key)) << place;
        send(SDL_KEYUP, place, meaning);
        // Each key must be let go entirely, or it would still be held in the cases after it.
        EXPECT_FALSE(keys.anyHeld());
    }
}

TEST_F(KeyTranslatorTest, ShiftIsHeldWhileEitherIsUntilFocusIsLostAndRepeatIsNoPress) {
    send(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT);
    send(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT);
    send(SDL_KEYUP, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT);
    // The right one is still down, so letting go of the left must not end Shift.
    EXPECT_TRUE(keys.held(Key::Shift));

    SDL_Event focusLost{};
    focusLost.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST};
    translator.handle(focusLost, keys);
    // The right Shift was never let go. Its repeat, coming after focus was lost, must not bring it
    // back as held.
    send(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, true);
    EXPECT_FALSE(keys.anyHeld());
}

TEST(FramePacer, KeepsItsBeatAndDoesNotHurryAfterAStall) {
    FramePacer pacer;
    // At 25 frames a second a beat is 40 ms.
    const auto start = pacer.nextFrame(FramePacer::Clock::time_point(1h), 25);
    EXPECT_EQ(pacer.nextFrame(start + 7ms, 25), start + 40ms);
    // Two seconds late, the frame is due at once, and the beat starts afresh from there: the next
    // is at 2000 + 40 = 2040 ms, with no burst of frames to catch up.
    EXPECT_EQ(pacer.nextFrame(start + 2s, 25), start + 2s);
    EXPECT_EQ(pacer.nextFrame(start + 2001ms, 25), start + 2040ms);
}

TEST(Canvas, EveryPictureDecodes) {
    BitmapCache bitmaps;
    bitmaps.queue(findAssetsFolder());
    // The loop ends when nothing is left in the queue; a picture that cannot be decoded throws out
    // of it.
    EXPECT_NO_THROW(while (bitmaps.loadNext()){});
}

TEST(Canvas, BlendsAndShades) {
    PixelCanvas canvas;
    canvas.beginFrame({200, 100, 0}, 0);
    // Reaches past the top left corner, so it is clipped to x and y from 0 to 9; 10 is already
    // outside. Half of (200, 100, 0) and half of (0, 100, 200) make (100, 100, 100).
    canvas.fill({-50, -50, 10, 10}, {0, 100, 200}, 0.5);
    // The left edge slants from x = 20 at the top to 40 at y = 100. At y = 90 it is at 38, so 25
    // is outside; at y = 50 the shape runs from 30 to 130, so 35 and 125 are inside, and halfway
    // down the red is 128.
    canvas.fill({{{{20, 0}, {120, 0}, {140, 100}, {40, 100}}}, Gradient::downward(colours::black, colours::red)});
    canvas.endFrame();
    EXPECT_EQ(canvas.pixel(9, 9), (Colour{100, 100, 100}));
    EXPECT_EQ(canvas.pixel(10, 9), (Colour{200, 100, 0}));
    EXPECT_EQ(canvas.pixel(25, 90), (Colour{200, 100, 0})) << "beside the slanted edge";
    for (const int x : {35, 125}) EXPECT_EQ(canvas.pixel(x, 50), (Colour{128, 0, 0}));
}

TEST(Canvas, APictureKeepsItsColoursOnTheScreenAndInAShot) {
    Harness game;
    PixelCanvas canvas;
    Painter painter(game.assets);
    painter.beginFrame(&canvas, colours::black, {});
    painter.sprite("sprSoul", 0, {100, 100});
    painter.endFrame();
    // The soul's body is ember, #d0402f; with red and blue mixed up it would come out blue.
    const auto count = [&](Colour colour) {
        int found = 0;
        for (int y = 0; y < screenHeight; ++y) {
            for (int x = 0; x < screenWidth; ++x) found += canvas.pixel(x, y) == colour ? 1 : 0;
        }
        return found;
    };
    EXPECT_GT(count({0xd0, 0x40, 0x2f}), 50);
    EXPECT_EQ(count({0x2f, 0x40, 0xd0}), 0);

    const std::string shot = game.host.savePath("shot.png");
    ASSERT_TRUE(canvas.save(shot));
    const Bitmap saved = readBitmap(shot);
    for (int y = 80; y < 120; ++y) {
        for (int x = 80; x < 120; ++x) {
            // The shot is read back with a palette, so a pixel is an index to look up. The highest
            // byte, alpha, is masked off on both sides.
            const std::uint32_t argb = saved.palette[saved.row(y)[x]];
            ASSERT_EQ(argb & 0xffffff, canvas.pixels()[y * screenWidth + x] & 0xffffff) << x << ',' << y;
        }
    }
}

TEST(Canvas, ASpriteShowsItsColourTintedAndAsMuchOfItAsItsAlpha) {
    Harness game;
    PixelCanvas canvas;
    Painter painter(game.assets);
    // The soul's body is ember, #d0402f, here laid over a blue screen.
    const Colour under{0, 0, 200};
    // At half alpha each channel is the mean of sprite and screen: 0xd0 / 2 = 0x68, 0x40 / 2 =
    // 0x20 and (0x2f + 200) / 2 is about 0x7c. The tint multiplies, so one without green takes the
    // green away.
    const struct {
        Colour tint;
        double alpha;
        Colour seen;
    } cases[] = {
        {colours::white, 1, {0xd0, 0x40, 0x2f}},
        {colours::white, 0.5, {0x68, 0x20, 0x7c}},
        {{255, 0, 255}, 1, {0xd0, 0, 0x2f}},
    };
    for (const auto& c : cases) {
        painter.beginFrame(&canvas, under, {});
        painter.sprite("sprSoul", 0, {100, 100}, {.scale = 4, .colour = c.tint, .alpha = c.alpha});
        painter.endFrame();
        int found = 0;
        for (int y = 60; y < 140; ++y) {
            for (int x = 60; x < 140; ++x) {
                const Colour pixel = canvas.pixel(x, y);
                // The three channels together may be off by 3, which leaves room for rounding.
                found += std::abs(pixel.red - c.seen.red) + std::abs(pixel.green - c.seen.green) +
                                     std::abs(pixel.blue - c.seen.blue) <=
                                 3
                             ? 1
                             : 0;
            }
        }
        EXPECT_GT(found, 200) << "at alpha " << c.alpha;
    }
}

TEST(Canvas, ASpriteIsDrawnWhereItsExactMaskIs) {
    Harness game;
    Sprite sprite = game.assets.sprite("spr_Corvie_1");
    // The mask box is widened to the whole frame and the opaque pixels are added, so the shape
    // follows the picture itself.
    sprite.mask = {0, 0, 1.0 * sprite.width, 1.0 * sprite.height};
    sprite.opaque = game.assets.opaquePixels(sprite.picture);
    PixelCanvas canvas;
    Painter painter(game.assets);
    // A negative scale mirrors the sprite, and the largest makes it run over the screen's edges.
    const std::pair<Point, double> cases[] = {{{8, 8}, 0}, {{-8, 6}, 0}, {{8, 8}, 90}, {{-8, 12}, 30}, {{60, 60}, 0}};
    for (const auto& [scale, angle] : cases) {
        painter.beginFrame(&canvas, colours::white, {});
        painter.sprite(sprite, 1, {300, 200},
                       {.xscale = scale.x, .yscale = scale.y, .angle = angle, .colour = colours::black});
        painter.endFrame();
        const Shape mask(sprite, 1, {300, 200}, scale, angle);
        int inside = 0;
        int wrong = 0;
        for (int y = 3; y < screenHeight; y += 7) {
            for (int x = 3; x < screenWidth; x += 7) {
                // Half a pixel is added to test the pixel's centre.
                const bool masked = mask.contains({x + 0.5, y + 0.5});
                inside += masked ? 1 : 0;
                // The sprite is painted black on white, so a pixel is wrong when it is masked yet
                // white, or unmasked yet not white.
                wrong += masked == (canvas.pixel(x, y) == colours::white) ? 1 : 0;
            }
        }
        // Under 100 masked samples the bound would be 0, which no count is below, so a sprite that
        // misses the screen fails too.
        EXPECT_LT(wrong, inside / 100) << "at scale " << scale.x << " and angle " << angle;
    }
}

} // namespace
} // namespace corvie
