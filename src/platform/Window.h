#pragma once

#include "platform/KeyTranslator.h"
#include "platform/PixelCanvas.h"
#include "platform/Sdl.h"
#include "runtime/Host.h"

namespace corvie {

class World;

/// The real window, with the real keyboard, calendar and save folder.
class Window final : public Host {
public:
    /// Throws a Fault if there is no display.
    Window(const char* title, const Picture& icon);

    /// Runs the world at its frame rate until it ends or the window is closed.
    void run(World& world);

    int month() const override;
    std::string savePath(const std::string& fileName) const override { return saveFolder_ + fileName; }
    void toggleFullscreen() override;
    bool openLink(const std::string& address) override;
    bool saveScreenshot(const std::string& path) override { return canvas_.save(path); }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void takeEvents(World& world);
    void present();

    Video video_;
    std::string saveFolder_;
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> renderer_;
    Owned<SDL_Texture> frame_;
    PixelCanvas canvas_;
    KeyTranslator keys_;
};

} // namespace corvie
