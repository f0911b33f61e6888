#pragma once

#include <array>

#include "runtime/Colour.h"
#include "runtime/Sprite.h"

namespace corvie {

/// Part of a picture, scaled and turned about its origin, which lands on `position`.
struct Blit {
    PixelRect source;
    Point origin; ///< from the top left of `source`
    Point position;
    Point scale{1, 1};
    double angle = 0;
    Colour colour;
    double alpha = 1;
};

/// Any four corners, clockwise from the top left.
struct Quad {
    std::array<Point, 4> corners;
    Gradient colours;
    double alpha = 1;
};

/// The 640×480 picture, in screen pixels. The game draws through a Painter.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Everything up to `endFrame` is turned by the angle about the middle of the screen.
    virtual void beginFrame(Colour background, double angle) = 0;
    virtual void endFrame() = 0;

    virtual void fill(const Box& box, Colour colour, double alpha) = 0;
    virtual void fill(const Quad& quad) = 0;
    virtual void blit(const Picture& picture, const Blit& blit) = 0;
    virtual void stretch(const Picture& picture, const PixelRect& source, const Quad& quad) = 0;
};

} // namespace corvie
