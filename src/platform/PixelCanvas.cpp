/*
 * Draws each frame in memory, pixel by pixel. A frame runs from beginFrame through the drawing
 * calls to endFrame, which turns the whole picture if an angle was given. Pictures and quads are
 * drawn backwards: the pixels they may cover on the canvas are found first, then each looks up the
 * point of the source under its centre, so that enlarging or turning leaves no holes. Ink does the
 * mixing, with part of the arithmetic done beforehand.
 */
#include "platform/PixelCanvas.h"

#include <algorithm>

namespace corvie {
namespace {

constexpr std::uint32_t opaqueWhite = 0xffffffff;

/// A colour made ready to be laid over others.
class Ink {
public:
    Ink() = default;
    Ink(std::uint32_t argb, Colour tint, double alpha) {
        // Runs from 0 to 256 rather than 255, so that the shift by 8 below is exact at full cover:
        // 255 * 256 >> 8 is 255. Half alpha on a solid colour gives 128.
        const auto cover =
            static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * (argb >> 24) * 256 / 255));
        const auto channel = [&](int shift, std::uint32_t by) {
            return (argb >> shift & 255) * by / 255 * cover >> 8 << shift;
        };
        own_ = channel(16, tint.red) | channel(8, tint.green) | channel(0, tint.blue);
        through_ = 256 - cover;
    }

    /// Red and blue share one multiplication.
    std::uint32_t over(std::uint32_t under) const {
        // Even times 256, blue's product ends below red's, so the two cannot mix; the masks drop
        // the fractions. The shares of own_ and the pixel add up to 256, so no channel of the sum
        // passes 255.
        return own_ +
               (((under & 0xff00ff) * through_ & 0xff00ff00) >> 8 | ((under & 0xff00) * through_ & 0xff0000) >> 8);
    }
    void paint(std::uint32_t& pixel) const {
        if (through_ == 0) {
            pixel = own_;
        } else if (through_ != 256) {
            pixel = over(pixel);
        }
    }

private:
    std::uint32_t own_;
    std::uint32_t through_; ///< how much shows from underneath, out of 256
};

/// The pixels whose centres lie in the box, as far as they are on the canvas.
PixelRect covered(const Box& box) {
    // Clamped before the cast, which cuts off the fraction. A box from 1.4 to 3.6 gives edges 1
    // and 4: pixels 1, 2 and 3, whose centres are 1.5, 2.5 and 3.5.
    const auto edge = [](double at, int limit) { return static_cast<int>(std::clamp(at + 0.5, 0.0, 1.0 * limit)); };
    const int left = edge(box.left, screenWidth);
    const int top = edge(box.top, screenHeight);
    return {left, top, edge(box.right, screenWidth) - left, edge(box.bottom, screenHeight) - top};
}

Box boundsOf(const std::array<Point, 4>& corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, top, right, bottom};
}

/// How many of each edge lead from the corner to the point; both from 0 to 1 inside their parallelogram.
Point alongEdges(Point point, Point corner, Point toFirst, Point toSecond) {
    const auto cross = [](Point a, Point b) { return a.x * b.y - a.y * b.x; };
    const Point first = toFirst - corner;
    const Point second = toSecond - corner;
    const double area = cross(first, second);
    // Without an area there is nothing to divide by; paintQuad takes the negative result as
    // outside.
    if (area == 0) return {-1, -1};
    // With edges (4, 0) and (0, 2) from the origin, the point (1, 1) gives 2 / 8 = 0.25 and 4 / 8
    // = 0.5.
    return {cross(point - corner, second) / area, cross(first, point - corner) / area};
}

Colour colourAt(const Gradient& gradient, Point at) {
    const auto mix = [&](std::uint8_t Colour::*channel) {
        const double top = std::lerp(1.0 * (gradient.topLeft.*channel), gradient.topRight.*channel, at.x);
        const double bottom = std::lerp(1.0 * (gradient.bottomLeft.*channel), gradient.bottomRight.*channel, at.x);
        return static_cast<std::uint8_t>(std::lerp(top, bottom, at.y));
    };
    return {mix(&Colour::red), mix(&Colour::green), mix(&Colour::blue)};
}

int indexAt(double position, int count) {
    return std::clamp(static_cast<int>(position), 0, count - 1);
}

/// Narrows [first, last) to the steps at which `start + step * pace` lies in [0, size).
void keepInside(double start, double pace, double size, double& first, double& last) {
    if (pace == 0) {
        if (start < 0 || start >= size) last = first;
        return;
    }
    // Start -1, pace 0.5 and size 2 give the crossings 2 and 6, so steps 2 to 5 remain. A negative
    // pace swaps the crossings, hence min and max.
    first = std::max(first, std::ceil(std::min(-start / pace, (size - start) / pace)));
    last = std::min(last, std::ceil(std::max(-start / pace, (size - start) / pace)));
}

} // namespace

void PixelCanvas::beginFrame(Colour background, double angle) {
    angle_ = angle;
    std::ranges::fill(pixels_, Ink(opaqueWhite, background, 1).over(0));
}

void PixelCanvas::endFrame() {
    if (angle_ == 0) return;
    // A copy, because the loop overwrites pixels that later ones still have to read.
    const std::vector<std::uint32_t> upright = pixels_;
    const Box whole{0, 0, 1.0 * screenWidth, 1.0 * screenHeight};
    const Point pace = rotated({1, 0}, angle_);
    for (int y = 0; y < screenHeight; ++y) {
        Point from = whole.centre() + rotated(Point{0.5, y + 0.5} - whole.centre(), angle_);
        for (std::uint32_t& pixel : std::span(row(y), screenWidth)) {
            pixel =
                whole.contains(from) ? upright[static_cast<int>(from.y) * screenWidth + static_cast<int>(from.x)] : 0;
            from = from + pace;
        }
    }
}

void PixelCanvas::fill(const Box& box, Colour colour, double alpha) {
    const PixelRect area = covered(box);
    if (alpha <= 0 || area.width <= 0) return;
    const Ink ink(opaqueWhite, colour, alpha);
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (std::uint32_t& pixel : std::span(row(y) + area.x, area.width)) pixel = ink.over(pixel);
    }
}

void PixelCanvas::blit(const Picture& picture, const Blit& blit) {
    // A scale of 0 would show nothing, and inSource below divides by it.
    if (blit.alpha <= 0 || same(blit.scale.x, 0) || same(blit.scale.y, 0)) return;
    const PixelRect& source = blit.source;
    // On whole pixels, so that a figure does not shimmer as it drifts.
    const Point anchor{std::floor(blit.position.x + 0.5), std::floor(blit.position.y + 0.5)};
    const auto onCanvas = [&](int x, int y) {
        return anchor + rotated({(x - blit.origin.x) * blit.scale.x, (y - blit.origin.y) * blit.scale.y}, blit.angle);
    };
    const PixelRect area = covered(boundsOf({onCanvas(0, 0), onCanvas(source.width, 0), onCanvas(0, source.height),
                                             onCanvas(source.width, source.height)}));
    if (area.width <= 0 || area.height <= 0) return;

    const Bitmap& bitmap = bitmaps[picture.path];
    std::array<Ink, 256> inks; // NOLINT(cppcoreguidelines-pro-type-member-init): only the palette's are read
    // Tint and alpha hold for the whole picture, so each palette colour is prepared once here and
    // a pixel needs only a look-up.
    std::ranges::transform(bitmap.palette, inks.begin(), [&](auto argb) { return Ink(argb, blit.colour, blit.alpha); });
    const auto sourceRow = [&](double y) { return bitmap.row(source.y + indexAt(y, source.height)) + source.x; };

    // Each pixel of the canvas looks up the source's; these are the moves in the source for one across and one down.
    const auto inSource = [&](Point offset) {
        // Undoes onCanvas in reverse order: the turn first, then the scale.
        const Point upright = rotated(offset, -blit.angle);
        return Point{upright.x / blit.scale.x, upright.y / blit.scale.y};
    };
    const Point across = inSource({1, 0});
    const Point down = inSource({0, 1});
    Point start = blit.origin + inSource(Point{area.x + 0.5, area.y + 0.5} - anchor);
    for (int x = 0; x < area.width; ++x) columns_[x] = indexAt(start.x + x * across.x, source.width);

    // start moves on in the loop's head, so that `continue` does not skip it.
    for (int y = area.y; y < area.y + area.height; ++y, start = start + down) {
        std::uint32_t* out = row(y) + area.x;
        // Not turned: one row of the canvas reads one row of the source, and the columns worked
        // out above serve for all rows. At scale 2 the positions 0.25, 0.75, 1.25 and 1.75 give
        // columns 0, 0, 1, 1.
        if (across.y == 0 && down.x == 0) {
            const std::uint8_t* in = sourceRow(start.y);
            const int* column = columns_.data();
            for (std::uint32_t& pixel : std::span(out, area.width)) inks[in[*column++]].paint(pixel);
            continue;
        }
        double first = 0;
        double last = area.width;
        // A step counts only if both its coordinates are inside, so the range is narrowed twice
        // and the inner loop needs no test.
        keepInside(start.x, across.x, source.width, first, last);
        keepInside(start.y, across.y, source.height, first, last);
        if (first >= last) continue;
        for (int x = static_cast<int>(first); x < last; ++x) {
            const Point from = start + across * x;
            inks[sourceRow(from.y)[indexAt(from.x, source.width)]].paint(out[x]);
        }
    }
}

template <class Sampler>
void PixelCanvas::paintQuad(const Quad& quad, Sampler sample) {
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
    // The tolerance closes the seam along the diagonal that the two triangles share.
    const auto inTriangle = [](Point at) { return at.x >= 0 && at.y >= 0 && at.x + at.y <= 1 + tolerance; };
    const PixelRect area = covered(boundsOf(quad.corners));
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const Point centre{x + 0.5, y + 0.5};
            Point at = alongEdges(centre, topLeft, topRight, bottomLeft);
            if (!inTriangle(at)) {
                // The other triangle is measured from the opposite corner, and 1 minus the result
                // brings it back: (0.2, 0.3) becomes (0.8, 0.7). It is tried only if the first
                // fails, so a pixel on the seam is painted once.
                at = alongEdges(centre, bottomRight, bottomLeft, topRight);
                if (!inTriangle(at)) continue;
                at = Point{1, 1} - at;
            }
            const std::uint32_t argb = sample(at);
            if (argb >> 24 != 0) Ink(argb, colourAt(quad.colours, at), quad.alpha).paint(row(y)[x]);
        }
    }
}

void PixelCanvas::fill(const Quad& quad) {
    paintQuad(quad, [](Point /*at*/) { return opaqueWhite; });
}

void PixelCanvas::stretch(const Picture& picture, const PixelRect& source, const Quad& quad) {
    const Bitmap& bitmap = bitmaps[picture.path];
    paintQuad(quad, [&](Point at) {
        // At exactly 1 the product is the width itself, which indexAt pulls back to the last
        // column.
        const int x = source.x + indexAt(at.x * source.width, source.width);
        const int y = source.y + indexAt(at.y * source.height, source.height);
        return bitmap.palette[bitmap.row(y)[x]];
    });
}

Colour PixelCanvas::pixel(int x, int y) const {
    const std::uint32_t rgb = pixels_.at(static_cast<std::size_t>(y) * screenWidth + x);
    // Each cast keeps the low eight bits, so 0x112233 comes apart into 0x11, 0x22 and 0x33.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

} // namespace corvie
