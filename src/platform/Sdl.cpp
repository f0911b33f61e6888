/*
 * Destroys SDL objects for their owners, turns SDL errors into a Fault, chooses software drawing
 * on x11 without a graphics device, and finds the assets folder.
 */
#include "platform/Sdl.h"

#include <SDL.h>

#include <filesystem>

#include "runtime/Fault.h"

namespace corvie {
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

void avoidEmulatedGraphics() {
    std::error_code ignored;
    const bool hasCard =
        std::filesystem::exists("/dev/dri", ignored) || std::filesystem::exists("/dev/nvidiactl", ignored);
    if (hasCard || std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
    // SDL reads these hints when it creates a renderer or a window surface, so they do nothing for
    // one that exists already.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

std::string findAssetsFolder() {
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
    if (!base) failSdl("cannot tell where the program is");
    // For a program in /usr/bin/ the candidates are /usr/bin/assets and then, with the dots
    // resolved, /usr/share/corvie/assets; the first that is a folder wins.
    for (const char* relative : {"assets", "../share/corvie/assets"}) {
        const auto folder = (std::filesystem::path(base.get()) / relative).lexically_normal();
        if (std::error_code ignored; is_directory(folder, ignored)) return folder.string();
    }
    throw Fault(std::string("there is no assets folder beside ") + base.get());
}

} // namespace corvie
