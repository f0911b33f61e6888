#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "bake/Job.h"

namespace bake {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A rectangle of pixels, with its right and bottom edges included.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    static Image load(const Path& png);
    /// Leaves a file alone that already shows this picture, however it was compressed.
    void save(const Path& png) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    /// Everything outside the picture reads as clear, and writes there are dropped.
    Pixel at(int x, int y) const { return contains(x, y) ? pixels_[y * width_ + x] : Pixel{}; }
    void set(int x, int y, Pixel pixel);
    std::vector<Pixel>& pixels() { return pixels_; }
    /// The box round everything that is not clear.
    std::optional<Box> bounds() const;

    void fill(int x, int y, int width, int height, Pixel pixel);
    /// Lays another picture over this one.
    void paint(const Image& other, int x, int y);
    /// Draws round everything opaque. Shadows and glows, being translucent, get no outline.
    void outline(Pixel ink);

    Image cropped(int x, int y, int width, int height) const;
    Image enlarged(int factor) const;
    Image mirrored() const;
    Image flipped() const;
    Image turned() const; ///< A quarter clockwise.

    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

/// Pictures of one size side by side, `columns` to a row.
Image arrange(const std::vector<Image>& cells, int columns);

} // namespace bake
