/*
 * Plain 8-bit RGB values without alpha. A default Colour is white, and a Gradient holds one Colour
 * for each corner, so a default Gradient is white all over.
 */
#pragma once

#include <cstdint>

namespace corvie {

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    constexpr bool operator==(const Colour&) const = default;
};

/// The colours of four corners, blended across what is drawn.
struct Gradient {
    Colour topLeft;
    Colour topRight;
    Colour bottomRight;
    Colour bottomLeft;

    // The fields run clockwise from the top left, so `bottom` fills the third and fourth places.
    static constexpr Gradient downward(Colour top, Colour bottom) { return {top, top, bottom, bottom}; }
};

namespace colours {
constexpr Colour white{255, 255, 255};
constexpr Colour black{0, 0, 0};
constexpr Colour grey{128, 128, 128};
constexpr Colour red{255, 0, 0};
constexpr Colour orange{255, 160, 64};
constexpr Colour yellow{255, 255, 0};
constexpr Colour green{0, 255, 0};
constexpr Colour cyan{0, 255, 255};
constexpr Colour blue{0, 0, 255};
} // namespace colours

} // namespace corvie
