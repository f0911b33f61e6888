#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace corvie {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

/// Throws a Fault with SDL's own account of the last error.
[[noreturn]] void failSdl(const std::string& what);

/// Takes what SDL has just made, or throws if it could not.
template <class T>
Owned<T> own(T* made, const std::string& failure) {
    if (!made) failSdl(failure);
    return Owned<T>(made);
}

/// For after SDL_Init. Without a graphics card OpenGL is emulated, at many times the cost of copying a frame by hand.
void avoidEmulatedGraphics();

/// The assets beside the program, or where they are installed.
std::string findAssetsFolder();

} // namespace corvie
