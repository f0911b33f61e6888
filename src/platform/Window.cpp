/*
 * Opens the game's window and drives the world in it. Each round of run takes the events, lets the
 * world paint into canvas_, copies those pixels to the window through frame_ and waits until the
 * next frame is due. The members are built in the order of their declaration, so SDL is running
 * before the save folder, the window and the renderer need it, and shuts down after they are gone.
 */
#include "platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <ctime>
#include <thread>

#include "platform/FramePacer.h"
#include "runtime/Fault.h"
#include "runtime/World.h"

namespace corvie {
namespace {

// SDL ends this path with a separator, so savePath can append a file name directly.
std::string findSaveFolder() {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath(nullptr, "corvie"), SDL_free);
    if (!folder) failSdl("there is no folder to save in");
    return folder.get();
}

/// As many whole times the game's size as sit comfortably on the desktop.
Owned<SDL_Window> openWindow(const char* title) {
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // For a game of 640 by 480, a desktop of 1920 by 1040 allows 3 across but 988 / 480 = 2 down,
    // so the scale is 2. It stays 1 when the desktop is smaller than the game or its bounds remain
    // zero.
    const int scale = std::max(1, std::min(desktop.w / screenWidth, desktop.h * 19 / 20 / screenHeight));
    return own(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screenWidth * scale,
                                screenHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
               "cannot open a window");
}

} // namespace

Window::Video::Video() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) failSdl("there is no display");
    // Without a display SDL falls back on drivers that show nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for through the hint is accepted, even one that shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor does not run when a constructor throws, so SDL is shut down by hand.
        SDL_Quit();
        throw Fault("there is no display");
    }
    avoidEmulatedGraphics();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const char* title, const Picture& icon)
    : saveFolder_(findSaveFolder()),
      window_(openWindow(title)),
      renderer_(own(SDL_CreateRenderer(window_.get(), -1, 0), "cannot draw")),
      frame_(own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, screenWidth,
                                   screenHeight),
                 "cannot draw")) {
    SDL_RenderSetLogicalSize(renderer_.get(), screenWidth, screenHeight);
    // SDL copies the icon, so the surface can be freed at the end of the statement.
    SDL_SetWindowIcon(window_.get(), own(IMG_Load(icon.path.c_str()), "cannot read " + icon.path).get());
    SDL_SetWindowMinimumSize(window_.get(), screenWidth / 2, screenHeight / 2);
    SDL_StopTextInput(); // or an input method would swallow the letter keys
}

void Window::run(World& world) {
    using Clock = FramePacer::Clock;
    FramePacer pacer;
    pacer.nextFrame(Clock::now(), world.frameRate());
    canvas_.bitmaps.queue(world.assets().path(""));
    while (!world.ended()) {
        takeEvents(world);
        world.runFrame(&canvas_);
        present();
        // The first second's spare time decodes every picture, so that no room has to wait for its own.
        const auto due = pacer.nextFrame(Clock::now(), world.frameRate());
        // The clock is read before each picture, so the last one may run past the due time;
        // sleep_until then returns at once.
        while (Clock::now() < due && canvas_.bitmaps.loadNext()) {
        }
        std::this_thread::sleep_until(due);
    }
}

void Window::present() {
    SDL_UpdateTexture(frame_.get(), nullptr, canvas_.pixels().data(), screenWidth * sizeof(std::uint32_t));
    // The frame covers the logical area alone, so the bars around it have to be cleared too.
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

void Window::takeEvents(World& world) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) world.endGame();
        keys_.handle(event, world.keys());
    }
}

int Window::month() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mon + 1;
}

void Window::toggleFullscreen() {
    // The desktop kind of fullscreen contains the SDL_WINDOW_FULLSCREEN bit, so this test
    // recognises it. Asking the window avoids a flag of our own that could fall out of step.
    const bool windowed = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) == 0;
    SDL_SetWindowFullscreen(window_.get(), windowed ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_ShowCursor(windowed ? SDL_DISABLE : SDL_ENABLE);
}

bool Window::openLink(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

} // namespace corvie
