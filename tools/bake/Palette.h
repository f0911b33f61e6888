#pragma once

#include <map>

#include "bake/Image.h"

namespace bake {

/// The colours of `studio/palette.txt`, by their letters.
class Palette {
public:
    explicit Palette(Job& job);

    /// `.` is clear. An unknown letter is an error at `place`.
    Pixel colour(char letter, const Place& place) const;
    /// The nearest colour, with the pixel's own opacity.
    Pixel snap(Pixel pixel) const;

private:
    std::map<char, Pixel> colours_;
};

} // namespace bake
