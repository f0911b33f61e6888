/*
 * Turns drawing calls in room or view coordinates into canvas calls in screen coordinates.
 * beginFrame works out the two offsets, a handler's choice of coordinates copies one of them into
 * offset_, and that is added to each place just before it is painted or noted. A public shape call
 * notes itself once, then paints through helpers that do not note, so a circle made of many strips
 * is one entry in the record. Noting comes before the test for a canvas, so a frame can be
 * recorded without one.
 */
#include "runtime/Painter.h"

#include <algorithm>
#include <cmath>

#include "runtime/Assets.h"
#include "runtime/Fault.h"
#include "runtime/Instance.h"
#include "runtime/View.h"

namespace corvie {
namespace {

// Drawing code may subtract edges or step inward from them only after this, as callers may give
// left and right, or top and bottom, swapped.
Box upright(const Box& box) {
    return Box::between({box.left, box.top}, {box.right, box.bottom});
}

Gradient flat(Colour colour) {
    return Gradient::downward(colour, colour);
}

/// Half the width of a circle at that distance from its middle row.
double halfChord(double radius, double rise) {
    // The clamp gives 0, not the root of a negative number, for a row beyond the circle. With
    // radius 5 and rise 4.5 the result is about 2.18.
    return std::sqrt(std::max(radius * radius - rise * rise, 0.0));
}

Colour mix(Colour from, Colour to, double amount) {
    const auto channel = [&](std::uint8_t Colour::*part) {
        // The channels are blended as doubles and rounded: halfway from 0 to 255 is 127.5, which
        // becomes 128. An amount from 0 to 1 keeps the result within a byte.
        return static_cast<std::uint8_t>(std::lround(std::lerp(1.0 * (from.*part), 1.0 * (to.*part), amount)));
    };
    return {channel(&Colour::red), channel(&Colour::green), channel(&Colour::blue)};
}

/// The part of a gradient laid over `whole` that falls on `part`.
Gradient within(const Gradient& gradient, const Box& whole, const Box& part) {
    const auto at = [&](double x, double y) {
        const double across = (x - whole.left) / (whole.right - whole.left);
        const double down = (y - whole.top) / (whole.bottom - whole.top);
        // Blends along the top and the bottom edge first, then between the two results.
        return mix(mix(gradient.topLeft, gradient.topRight, across),
                   mix(gradient.bottomLeft, gradient.bottomRight, across), down);
    };
    // Clockwise from the top left, the order in which fillShaded lists its corners.
    return {at(part.left, part.top), at(part.right, part.top), at(part.right, part.bottom), at(part.left, part.bottom)};
}

/// Fills a box with corners of that radius as strips, each a `fill(strip)`.
template <class Fill>
void roundedStrips(const Box& box, int radius, Fill fill) {
    const auto [left, top, right, bottom] = upright(box);
    // At most half the shorter side, so that the top and bottom strips never cross: a box of 20 by
    // 6 with radius 5 gets radius 3.
    radius = std::min(radius, static_cast<int>(std::min(right - left, bottom - top) / 2));
    for (int row = 0; row < radius; ++row) {
        // Measured at the middle of the row and rounded to whole pixels: radius 5 gives insets of
        // 3, 1, 1, 0 and 0 from the edge inward.
        const double inset = std::round(radius - halfChord(radius, radius - row - 0.5));
        fill(Box{left + inset, top + row, right - inset, top + row + 1});
        fill(Box{left + inset, bottom - row - 1, right - inset, bottom - row});
    }
    // The strips meet without overlapping, so a translucent shape has no darker bands.
    fill(Box{left, top + radius, right, bottom - radius});
}

/// Tiled transposes a tile first and flips it afterwards; a blit scales first and turns afterwards.
Blit blitOf(const Tile& tile, Point centre, double alpha) {
    const Point flips{tile.mirrored ? -1.0 : 1.0, tile.flipped ? -1.0 : 1.0};
    // Tiles are numbered row by row in the picture: with 10 in a row, index 23 is column 3 of row
    // 2.
    const int perRow = tile.picture->width / tileSize;
    // A transposed tile must take a point (x, y) to (y times flips.x, x times flips.y). The scale
    // makes it (-x times flips.y, y times flips.x), and the quarter turn, which takes (x, y) to
    // (y, -x), then brings it there.
    return {.source = {tile.index % perRow * tileSize, tile.index / perRow * tileSize, tileSize, tileSize},
            .origin = {tileSize / 2.0, tileSize / 2.0},
            .position = centre,
            .scale = tile.transposed ? Point{-flips.y, flips.x} : flips,
            .angle = tile.transposed ? 90.0 : 0.0,
            .alpha = alpha};
}

} // namespace

Look lookOf(const Instance& instance) {
    return {.xscale = instance.xscale,
            .yscale = instance.yscale,
            .angle = instance.angle,
            .colour = instance.blend,
            .alpha = instance.alpha};
}

void Painter::beginFrame(Canvas* canvas, Colour background, const View& view) {
    canvas_ = canvas;
    // The camera is the room point at the screen's top left corner. With the camera at (100, 50),
    // room point (120, 60) lands on (20, 10).
    const Point camera = view.secondShown ? view.secondOrigin : view.origin;
    roomOffset_ = camera * -1;
    // Zero unless the second origin is shown. With the view at (320, 0) and the second origin at
    // (300, 0), view coordinates start 20 pixels to the right. offset_ itself is not set here, so
    // useRoomCoordinates or useViewCoordinates must follow before anything is drawn.
    viewOffset_ = view.origin - camera;
    drawer_ = nullptr;
    // Cleared at the start and not at the end of a frame, so the record can be read between
    // frames.
    if (record_) record_->clear();
    if (canvas_) canvas_->beginFrame(background, view.angle);
}

void Painter::startRecording() {
    // Starting twice keeps what is already recorded.
    if (!record_) record_ = std::make_unique<FrameRecord>();
}

void Painter::stopRecording() {
    record_.reset();
}

const FrameRecord& Painter::record() const {
    if (!record_) throw Fault("the frame was not recorded: start recording first");
    return *record_;
}

int Painter::nextOrder() const {
    // Counts over all three lists, so entries of different kinds can be put back in drawing order:
    // after two sprites and a text the next order is 3. Needs a record, which the callers test for
    // first.
    return static_cast<int>(record_->sprites.size() + record_->texts.size() + record_->shapes.size());
}

void Painter::note(const Sprite& sprite, double frame, Point at, const Look& look) {
    // Something fully transparent leaves no entry, though its draw call still goes to the canvas.
    if (!record_ || look.alpha <= 0) return;
    record_->sprites.push_back({.order = nextOrder(),
                                .by = drawer(),
                                .name = sprite.name,
                                .frame = sprite.frameAt(frame),
                                .at = at + offset_,
                                .scale = Point{look.xscale, look.yscale} * look.scale,
                                .angle = look.angle,
                                .colour = look.colour,
                                .alpha = look.alpha});
}

void Painter::note(DrawnShape::Kind kind, const Box& box, Colour colour, double alpha) {
    if (!record_ || alpha <= 0) return;
    record_->shapes.push_back({.order = nextOrder(),
                               .by = drawer(),
                               .kind = kind,
                               .box = upright(box).moved(offset_),
                               .colour = colour,
                               .alpha = alpha});
}

DrawnText* Painter::note(std::string_view text, Point at, const TextLook& look) {
    // Null means that nothing was noted, so a caller must test the result before adding to it.
    if (!record_ || look.alpha <= 0) return nullptr;
    return &record_->texts.emplace_back(DrawnText{.order = nextOrder(),
                                                  .by = drawer(),
                                                  .text = std::string(text),
                                                  .font = font_ ? font_->name : std::string(),
                                                  .at = at + offset_,
                                                  .scale = Point{look.xscale, look.yscale} * look.scale,
                                                  .alpha = look.alpha});
}

void Painter::endFrame() {
    if (canvas_) canvas_->endFrame();
    // Later drawing calls paint nothing until the next beginFrame supplies a canvas.
    canvas_ = nullptr;
}

void Painter::background(const Background& background) {
    if (!canvas_) return;
    const Picture& picture = *background.picture;
    // The first and the last place on one axis at which the picture is drawn.
    const auto span = [](double start, int size, bool repeats, int screen) {
        const int first = static_cast<int>(std::floor(start));
        // A repeating picture starts at or just before the screen's edge. The % operator keeps the
        // sign, so subtracting the size first forces a result from 1 - size to 0: with size 32, a
        // start of 50 gives -14 and a start of -40 gives -8. Without repeating, both ends are
        // equal and the loop runs once.
        return repeats ? std::pair((first % size - size) % size, screen - 1) : std::pair(first, first);
    };
    const auto [left, right] = span(background.x + roomOffset_.x, picture.width, background.repeatX, screenWidth);
    const auto [top, bottom] = span(background.y + roomOffset_.y, picture.height, background.repeatY, screenHeight);
    for (int y = top; y <= bottom; y += picture.height) {
        for (int x = left; x <= right; x += picture.width) {
            canvas_->blit(picture, {.source = {0, 0, picture.width, picture.height},
                                    .position = {1.0 * x, 1.0 * y},
                                    .alpha = background.alpha});
        }
    }
}

void Painter::tiles(const TileLayer& layer) {
    if (!canvas_) return;
    // floor takes pixel -1 to tile -1, where a plain cast would say 0.
    const auto tileAt = [](double pixel) { return static_cast<int>(std::floor(pixel / tileSize)); };
    // Only the tiles on the screen are visited. The limits are clamped to the layer, and a layer
    // wholly outside the screen gives an empty loop.
    const int lastRow = std::min(tileAt(screenHeight - 1 - roomOffset_.y), layer.rows - 1);
    const int lastColumn = std::min(tileAt(screenWidth - 1 - roomOffset_.x), layer.columns - 1);
    for (int row = std::max(tileAt(-roomOffset_.y), 0); row <= lastRow; ++row) {
        for (int column = std::max(tileAt(-roomOffset_.x), 0); column <= lastColumn; ++column) {
            const Tile& tile = layer.tiles[row * layer.columns + column];
            // The middle of the cell, because blitOf places a tile by its centre so that flips and
            // turns keep it in its cell.
            const Point centre = Point{column + 0.5, row + 0.5} * tileSize + roomOffset_;
            // A cell without a picture is empty.
            if (tile.picture) canvas_->blit(*tile.picture, blitOf(tile, centre, layer.alpha));
        }
    }
}

void Painter::self(const Instance& instance) {
    // An instance without a sprite draws nothing and is not noted.
    if (instance.sprite()) sprite(*instance.sprite(), instance.frame, instance.position(), lookOf(instance));
}

void Painter::sprite(std::string_view name, double frame, Point at, const Look& look) {
    // The name is looked up even when there is no canvas.
    sprite(assets_.sprite(name), frame, at, look);
}

void Painter::sprite(const Sprite& sprite, double frame, Point at, const Look& look) {
    // Takes the place as the handler gave it; note adds offset_ itself, as the blit below does.
    note(sprite, frame, at, look);
    if (!canvas_) return;
    canvas_->blit(sprite.picture, {.source = sprite.frameRect(frame),
                                   .origin = sprite.origin,
                                   .position = at + offset_,
                                   .scale = Point{look.xscale, look.yscale} * look.scale,
                                   .angle = look.angle,
                                   .colour = look.colour,
                                   .alpha = look.alpha});
}

void Painter::skewedSprite(std::string_view name, double frame, const std::array<Point, 4>& corners, const Look& look) {
    const Sprite& sprite = assets_.sprite(name);
    // The record has one place for a sprite, so the first corner stands for all four.
    note(sprite, frame, corners[0], look);
    if (!canvas_) return;
    // The corners alone decide place, size and slant: of the look, only colour and alpha reach the
    // canvas.
    Quad quad{corners, flat(look.colour), look.alpha};
    for (Point& corner : quad.corners) corner = corner + offset_;
    canvas_->stretch(sprite.picture, sprite.frameRect(frame), quad);
}

void Painter::rectangle(const Box& box, Colour colour, double alpha) {
    note(DrawnShape::Kind::box, box, colour, alpha);
    // fill does not note, so the rectangle is recorded once.
    fill(box, colour, alpha);
}

void Painter::fill(const Box& box, Colour colour, double alpha) {
    if (canvas_) canvas_->fill(upright(box).moved(offset_), colour, alpha);
}

void Painter::rectangle(const Box& box, const Gradient& gradient, double alpha) {
    // A recorded shape has a single colour, so the top left one stands for the gradient.
    note(DrawnShape::Kind::box, box, gradient.topLeft, alpha);
    fillShaded(box, gradient, alpha);
}

void Painter::fillShaded(const Box& box, const Gradient& gradient, double alpha) {
    if (!canvas_) return;
    // Put upright first, so that the gradient's top left colour lands on the top left of the
    // screen even if the edges were swapped.
    const auto [left, top, right, bottom] = upright(box).moved(offset_);
    canvas_->fill({{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}, gradient, alpha});
}

void Painter::rectangleOutline(const Box& box, Colour colour, double alpha) {
    // The one-pixel steps below go inward only if the edges are in order.
    const auto [left, top, right, bottom] = upright(box);
    note(DrawnShape::Kind::outline, box, colour, alpha);
    fill({left, top, right, top + 1}, colour, alpha);
    fill({left, bottom - 1, right, bottom}, colour, alpha);
    // The sides leave out the rows that the top and bottom already cover; painting a corner twice
    // would show when alpha is below 1.
    fill({left, top + 1, left + 1, bottom - 1}, colour, alpha);
    fill({right - 1, top + 1, right, bottom - 1}, colour, alpha);
}

void Painter::roundedRectangle(const Box& box, Colour colour, double alpha, int radius) {
    note(DrawnShape::Kind::box, box, colour, alpha);
    if (!canvas_) return;
    // The strips stay in the handler's coordinates, and fill moves each one to the screen.
    roundedStrips(box, radius, [&](const Box& strip) { fill(strip, colour, alpha); });
}

void Painter::roundedRectangle(const Box& box, const Gradient& gradient, double alpha, int radius) {
    note(DrawnShape::Kind::box, box, gradient.topLeft, alpha);
    if (!canvas_) return;
    const Box whole = upright(box);
    // Each strip gets its own share of the gradient, so the colours run over the whole box and do
    // not start afresh in every strip.
    roundedStrips(whole, radius, [&](const Box& strip) { fillShaded(strip, within(gradient, whole, strip), alpha); });
}

void Painter::line(Point from, Point to, Colour colour, double width, double alpha) {
    note(DrawnShape::Kind::line, Box::between(from, to), colour, alpha);
    if (!canvas_) return;
    // Half the width, at a right angle to the line. From (0, 0) to (10, 0) with width 2 it is (0,
    // -1), and the line fills the box from (0, -1) to (10, 1).
    const Point side = polar(width / 2, directionTo(from, to) + 90);
    // An upright or level line is a plain box. fill adds offset_, so the ends must not have been
    // moved yet.
    if (from.x == to.x || from.y == to.y) {
        fill(Box::between(from + side, to - side), colour, alpha);
        return;
    }
    // The quad goes straight to the canvas, so the offset is added here.
    from = from + offset_;
    to = to + offset_;
    canvas_->fill({{from + side, to + side, to - side, from - side}, flat(colour), alpha});
}

void Painter::circle(const Circle& circle, Colour colour, double alpha) {
    // An empty box at the centre, grown by the radius on every side.
    note(DrawnShape::Kind::circle, Box{}.moved(circle.centre).grown(circle.radius), colour, alpha);
    ring(circle, 0, colour, alpha);
}

void Painter::circleOutline(const Circle& circle, Colour colour, double alpha) {
    note(DrawnShape::Kind::ring, Box{}.moved(circle.centre).grown(circle.radius), colour, alpha);
    // The outline is 1.25 pixels thick. A circle with a smaller radius gets an inner radius of 0
    // and is filled.
    ring(circle, std::max(circle.radius - 1.25, 0.0), colour, alpha);
}

void Painter::ring(const Circle& circle, double innerRadius, Colour colour, double alpha) {
    if (!canvas_) return;
    // Rounded up, so that a fractional radius keeps its outermost rows.
    const int rows = static_cast<int>(std::ceil(circle.radius));
    for (int row = -rows; row < rows; ++row) {
        // Each row is measured at its middle: with radius 5, rows -5 to 4 lie from -4.5 to 4.5 off
        // the centre.
        const double outer = halfChord(circle.radius, row + 0.5);
        const double inner = halfChord(innerRadius, row + 0.5);
        // Each row is a left and a right piece with the hole between them. With radius 5 and inner
        // radius 3.75, row 0 runs from about -4.97 to -3.72 and from 3.72 to 4.97. Where the row
        // misses the inner circle, inner is 0 and the pieces meet in the middle.
        fill(Box{-outer, 1.0 * row, -inner, row + 1.0}.moved(circle.centre), colour, alpha);
        fill(Box{inner, 1.0 * row, outer, row + 1.0}.moved(circle.centre), colour, alpha);
    }
}

void Painter::cover(Colour colour, double alpha) {
    // The screen, given as the handler would name it.
    note(DrawnShape::Kind::cover, Box{0, 0, screenWidth, screenHeight}.moved(offset_ * -1), colour, alpha);
    // Goes to the canvas without offset_, while note adds it back to the box above, so both end up
    // as the screen itself.
    if (canvas_) canvas_->fill({0, 0, screenWidth, screenHeight}, colour, alpha);
}

} // namespace corvie
