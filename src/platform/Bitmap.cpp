#include "platform/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "platform/Sdl.h"
#include "runtime/Fault.h"
#include "runtime/Sprite.h"

namespace corvie {

Bitmap readBitmap(const std::string& path) {
    const std::string failure = "cannot read " + path;
    const auto loaded = own(IMG_Load(path.c_str()), failure);
    const auto argb = own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), failure);
    const std::span colours(static_cast<const Uint32*>(argb->pixels), static_cast<std::size_t>(argb->w) * argb->h);

    Bitmap bitmap{.width = argb->w, .height = argb->h, .palette = {0}};
    bitmap.pixels.reserve(colours.size());
    std::size_t index = 0;
    for (const Uint32 colour : colours) {
        if (colour != bitmap.palette[index]) index = std::ranges::find(bitmap.palette, colour) - bitmap.palette.begin();
        if (index > UINT8_MAX) throw Fault(path + " has too many colours");
        if (index == bitmap.palette.size()) bitmap.palette.push_back(colour);
        bitmap.pixels.push_back(static_cast<std::uint8_t>(index));
    }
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
    for (const std::uint8_t index : bitmap.pixels) {
        const std::uint32_t colour = bitmap.palette[index];
        const auto brightness = static_cast<int>(std::max({colour >> 16 & 255, colour >> 8 & 255, colour & 255}));
        opaque.push_back(colour >> 24 != 0 && brightness >= darkest);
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
}

bool BitmapCache::loadNext() {
    if (waiting_.empty()) return false;
    (*this)[waiting_.back()];
    waiting_.pop_back();
    return true;
}

} // namespace corvie
