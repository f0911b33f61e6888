#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runtime/NameMap.h"

namespace corvie {

struct Picture;

/// A picture's pixels, a byte each. At that size all of the game's pictures can stay in memory.
struct Bitmap {
    std::vector<std::uint32_t> palette; ///< ARGB
    std::vector<std::uint8_t> pixels;
    /// Where each row starts. A row that repeats the one above, as in a doubled picture, is kept once.
    std::vector<std::uint32_t> rowStarts;

    const std::uint8_t* row(int y) const { return &pixels[rowStarts[y]]; }
};

/// Throws a Fault that names the file if it is missing or damaged.
Bitmap readBitmap(const std::string& path);
/// Writes rows of XRGB pixels; false if that failed.
[[nodiscard]] bool savePng(std::span<std::uint32_t> pixels, int width, const std::string& path);
/// An Assets::OpacityReader.
std::vector<bool> readOpacity(const Picture& picture, int darkest);

/// Decodes each picture once: when it is first drawn, or earlier if there is time to spare.
class BitmapCache {
public:
    const Bitmap& operator[](const std::string& path);

    /// Notes every PNG under the folder for `loadNext`.
    void queue(const std::string& folder);
    /// False once none is left.
    bool loadNext();

private:
    NameMap<Bitmap> bitmaps_;
    std::vector<std::string> waiting_;
};

} // namespace corvie
