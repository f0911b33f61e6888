/*
 * Decodes picture files into palette bitmaps, and writes and tests pixels. readBitmap brings
 * whatever SDL loads into one 32-bit format, then appendRow turns each new row into palette
 * indices. The cache fills one map by that path, whether a picture is asked for by name or taken
 * from the waiting list. readOpacity decodes for itself and leaves the cache untouched.
 */
#include "platform/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "platform/Sdl.h"
#include "runtime/Fault.h"
#include "runtime/Sprite.h"

namespace corvie {
namespace {

/// False if the palette has no room for its colours.
bool appendRow(Bitmap& bitmap, std::span<const Uint32> row) {
    // Entry 0 must exist already, which is why readBitmap starts the palette with 0. The index is
    // carried from pixel to pixel, so a run of one colour is searched for just once.
    std::size_t index = 0;
    for (const Uint32 colour : row) {
        if (colour != bitmap.palette[index]) index = std::ranges::find(bitmap.palette, colour) - bitmap.palette.begin();
        // Tested before the push: 255 is the last index that fits a byte, so a 257th entry fails
        // here.
        if (index > UINT8_MAX) return false;
        if (index == bitmap.palette.size()) bitmap.palette.push_back(colour);
        bitmap.pixels.push_back(static_cast<std::uint8_t>(index));
    }
    return true;
}

} // namespace

Bitmap readBitmap(const std::string& path) {
    const std::string failure = "cannot read " + path;
    auto loaded = own(IMG_Load(path.c_str()), failure);
    if (loaded->format->format != SDL_PIXELFORMAT_ABGR8888) {
        loaded = own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0), failure);
    }

    Bitmap bitmap{.palette = {0}};
    std::span<const Uint32> above;
    for (std::ptrdiff_t y = 0; y < loaded->h; ++y) {
        const std::span<const Uint32> row(static_cast<const Uint32*>(loaded->pixels) + y * loaded->w, loaded->w);
        if (!std::ranges::equal(row, above) && !appendRow(bitmap, row)) throw Fault(path + " has too many colours");
        // For a new row this is where it was just put, for a repeat where the last kept row lies:
        // with a width of 4, rows A, A, B start at 0, 0, 4.
        bitmap.rowStarts.push_back(static_cast<std::uint32_t>(bitmap.pixels.size() - row.size()));
        above = row;
    }
    bitmap.pixels.shrink_to_fit();
    // Red is lowest in the format read above; swapping it with blue gives ARGB, so 0xff112233
    // becomes 0xff332211.
    for (std::uint32_t& colour : bitmap.palette)
        colour = (colour & 0xff00ff00) | (colour & 255) << 16 | (colour >> 16 & 255);
    return bitmap;
}

bool savePng(std::span<std::uint32_t> pixels, int width, const std::string& path) {
    const int height = static_cast<int>(pixels.size()) / width;
    const Owned<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGB888));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

std::vector<bool> readOpacity(const Picture& picture, int darkest) {
    const Bitmap bitmap = readBitmap(picture.path);
    std::vector<bool> opaque;
    for (int y = 0; y < picture.height; ++y) {
        for (const std::uint8_t index : std::span(bitmap.row(y), picture.width)) {
            const std::uint32_t colour = bitmap.palette[index];
            const auto brightness = static_cast<int>(std::max({colour >> 16 & 255, colour >> 8 & 255, colour & 255}));
            opaque.push_back(colour >> 24 != 0 && brightness >= darkest);
        }
    }
    return opaque;
}

const Bitmap& BitmapCache::operator[](const std::string& path) {
    const auto found = bitmaps_.find(path);
    return found != bitmaps_.end() ? found->second : bitmaps_.emplace(path, readBitmap(path)).first->second;
}

void BitmapCache::queue(const std::string& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".png") waiting_.push_back(entry.path().lexically_normal().string());
    }
    // The largest go first, so that the memory in which they are decoded serves again for all the rest.
    std::ranges::sort(waiting_, {}, [](const std::string& path) { return std::filesystem::file_size(path); });
}

bool BitmapCache::loadNext() {
    if (waiting_.empty()) return false;
    (*this)[waiting_.back()];
    // Removed only after the lookup, which was handed a reference to this very string.
    waiting_.pop_back();
    return true;
}

} // namespace corvie
