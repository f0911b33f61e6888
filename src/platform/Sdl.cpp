#include "platform/Sdl.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <span>

#include "runtime/Fault.h"
#include "runtime/Sprite.h"

namespace corvie {
namespace {

std::span<const Uint32> pixelsOf(const SDL_Surface& decoded) {
    return {static_cast<const Uint32*>(decoded.pixels), static_cast<std::size_t>(decoded.w) * decoded.h};
}

} // namespace

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void failSdl(const std::string& what) {
    throw Fault(what + ": " + SDL_GetError());
}

Owned<SDL_Surface> decode(const Picture& picture) {
    const std::string failure = "cannot read " + picture.path;
    const auto loaded = own(IMG_Load(picture.path.c_str()), failure);
    return own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), failure);
}

std::vector<bool> readOpacity(const Picture& picture, int darkest) {
    const auto decoded = decode(picture);
    std::vector<bool> opaque;
    for (const Uint32 pixel : pixelsOf(*decoded)) {
        const auto brightness = static_cast<int>(std::max({pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255}));
        opaque.push_back(pixel >> 24 != 0 && brightness >= darkest);
    }
    return opaque;
}

bool fullyOpaque(const SDL_Surface& decoded) {
    return std::ranges::all_of(pixelsOf(decoded), [](Uint32 pixel) { return pixel >> 24 == 255; });
}

std::string findAssetsFolder() {
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
    if (!base) failSdl("cannot tell where the program is");
    for (const char* relative : {"assets", "../share/corvie/assets"}) {
        const auto folder = (std::filesystem::path(base.get()) / relative).lexically_normal();
        if (std::error_code ignored; is_directory(folder, ignored)) return folder.string();
    }
    throw Fault(std::string("there is no assets folder beside ") + base.get());
}

} // namespace corvie
