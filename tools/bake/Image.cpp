/*
 * Holds pictures as rows of RGBA pixels and moves them to and from PNG files through SDL surfaces.
 * The methods that reshape a picture go through `generate`, which asks for the source pixel of
 * each new position and builds a separate image. Reads and writes outside a picture are harmless
 * by way of `at` and `set`, so the loops here do no clipping of their own.
 */
#include "bake/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace bake {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int opaque = 255;

// Blends by opacity, with colours not premultiplied. White at alpha 128 over opaque black gives
// `through` 127 and alpha 255, so each channel becomes 255 * 128 / 255 = 128. The early return
// also keeps `alpha` above 0 for the division when both pixels are clear.
Pixel over(Pixel top, Pixel under) {
    if (top.a == 0) return under;
    const int through = under.a * (opaque - top.a) / opaque;
    const int alpha = top.a + through;
    const auto mix = [&](int a, int b) { return static_cast<std::uint8_t>((a * top.a + b * through) / alpha); };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), static_cast<std::uint8_t>(alpha)};
}

template <class PixelAt>
Image generate(int width, int height, PixelAt pixelAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.set(x, y, pixelAt(x, y));
    }
    return image;
}

std::optional<Image> tryToLoad(const Path& png) {
    const Surface loaded(IMG_Load(png.c_str()), SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    // This format has the bytes in the order r, g, b, a on any machine, which is the layout of
    // `Pixel`.
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    Image image(rgba->w, rgba->h);
    // Rows of 32-bit pixels need no padding, so they lie end to end as in `pixels_` and one copy
    // moves them all.
    std::memcpy(image.pixels().data(), rgba->pixels, image.pixels().size() * sizeof(Pixel));
    return image;
}

} // namespace

Image::Image(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Image Image::load(const Path& png) {
    auto image = tryToLoad(png);
    if (!image) throw Error({png}, SDL_GetError());
    return std::move(*image);
}

void Image::save(const Path& png) const {
    // Compares decoded pixels, not file bytes. A missing or unreadable file loads as no value,
    // which equals no picture, so it gets written.
    if (tryToLoad(png) == *this) return;
    std::filesystem::create_directories(std::filesystem::absolute(png).parent_path());
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface) throw Error({png}, SDL_GetError());
    std::memcpy(surface->pixels, pixels_.data(), pixels_.size() * sizeof(Pixel));
    if (IMG_SavePNG(surface.get(), png.c_str()) != 0) throw Error({png}, SDL_GetError());
}

void Image::set(int x, int y, Pixel pixel) {
    if (contains(x, y)) pixels_[y * width_ + x] = pixel;
}

// The box starts inside out, so the first visible pixel sets all four edges. If none is found,
// `right` is still -1, which stands for an empty result.
std::optional<Box> Image::bounds() const {
    Box box{width_, height_, -1, -1};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a == 0) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    }
    return box.right < 0 ? std::nullopt : std::optional(box);
}

void Image::fill(int x, int y, int width, int height, Pixel pixel) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) set(column, row, pixel);
    }
}

void Image::paint(const Image& other, int x, int y) {
    for (int row = 0; row < other.height_; ++row) {
        for (int column = 0; column < other.width_; ++column) {
            set(x + column, y + row, over(other.at(column, row), at(x + column, y + row)));
        }
    }
}

void Image::outline(Pixel ink) {
    // `generate` reads the old pixels until the new picture is complete, so fresh ink never counts
    // as solid and the line stays one pixel wide. Diagonal neighbours do not count. A shape that
    // touches the edge gets no line there, as the picture does not grow.
    const auto solid = [this](int x, int y) { return at(x, y).a == opaque; };
    *this = generate(width_, height_, [&](int x, int y) {
        const bool beside = solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1);
        return beside && !solid(x, y) ? ink : at(x, y);
    });
}

// The area may reach past the picture; what lies outside comes out clear, so this can also add a
// margin.
Image Image::cropped(int x, int y, int width, int height) const {
    return generate(width, height, [&](int column, int row) { return at(x + column, y + row); });
}

Image Image::enlarged(int factor) const {
    return generate(width_ * factor, height_ * factor, [&](int x, int y) { return at(x / factor, y / factor); });
}

Image Image::mirrored() const {
    return generate(width_, height_, [this](int x, int y) { return at(width_ - 1 - x, y); });
}

Image Image::flipped() const {
    return generate(width_, height_, [this](int x, int y) { return at(x, height_ - 1 - y); });
}

// Width and height change places. In a picture 3 wide and 2 high, the new top left pixel reads (0,
// 1), the old bottom left.
Image Image::turned() const {
    return generate(height_, width_, [this](int x, int y) { return at(y, height_ - 1 - x); });
}

Image arrange(const std::vector<Image>& cells, int columns) {
    const int width = cells.front().width();
    const int height = cells.front().height();
    const int count = static_cast<int>(cells.size());
    // Rounds the number of rows up: 17 cells in 16 columns give (17 + 15) / 16 = 2 rows, and the
    // last cell lands at column 0 of row 1. Unused cells stay clear.
    Image image(columns * width, (count + columns - 1) / columns * height);
    for (int i = 0; i < count; ++i) image.paint(cells[i], i % columns * width, i / columns * height);
    return image;
}

} // namespace bake
