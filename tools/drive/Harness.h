#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "runtime/World.h"
#include "state/MainChar.h"

namespace corvie {

class PixelCanvas;

/// A machine with a calendar that can be set, and a save folder that is thrown away.
class FakeHost final : public Host {
public:
    FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;
    ~FakeHost() override;

    int currentMonth = 6;
    std::string saveFolder;
    bool fullscreen = false;
    bool hasBrowser = true;
    std::vector<std::string> openedLinks;
    std::function<bool(const std::string&)> takeScreenshot;

    int month() const override { return currentMonth; }
    std::string savePath(const std::string& fileName) const override { return saveFolder + '/' + fileName; }
    void toggleFullscreen() override { fullscreen = !fullscreen; }
    bool openLink(const std::string& address) override;
    bool saveScreenshot(const std::string& path) override { return takeScreenshot(path); }

private:
    std::string ownFolder_;
};

/// The real game with no window and no sound device: at the first room, with an empty save folder, seed 1, in June.
/// Every frame is recorded (`frame()`).
/// There is one `global`, so only one harness may be in use at a time.
class Harness {
public:
    explicit Harness(Mixer* mixer = nullptr);
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    ~Harness();

    FakeHost host;
    Assets assets;
    World world;
    /// Called after every frame.
    std::function<void()> afterFrame;

    /// New-game values and default settings; the quit overlay exists.
    void newGame();
    /// Enters the room at once, with the spawn point there.
    void enterRoom(std::string_view name, Point spawn);
    void enterRoom(Room fixture, Point spawn);
    /// A bare 640×480 room that holds the player and these; waits until she may move.
    void enterTestRoom(Point spawn = {320, 240}, std::vector<Placement> others = {});

    void wait(int frames);
    /// Runs frames until the condition holds; false if it still does not after `limit` of them.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, int limit = 3000);
    /// Holds the key for one frame, then lets go for one.
    void press(Key key);
    void hold(Key key) { world.keys().goDown(key); }
    void release(Key key) { world.keys().goUp(key); }
    /// Holds the key for that many frames and lets go, taking no frame more.
    void holdFor(Key key, int frames);

    /// Throws a Fault if there is none.
    objMainChar& player();
    int count(std::string_view typeName) { return static_cast<int>(world.all(typeName).size()); }
    /// What the last frame drew: each sprite, text and shape, where and in which colour.
    const FrameRecord& frame() const { return world.painter().record(); }
    /// All text of the last frame, in order, with " | " between texts.
    std::string drawn() const;
    bool shows(std::string_view text) const { return drawn().find(text) != std::string::npos; }

    /// From now on every sound and track that starts is noted, oldest first, even one that ends within its frame.
    void listen() {
        started_.clear();
        world.audio().logStarts(&started_);
    }
    /// Noted since `listen`.
    const std::vector<std::string>& started() const { return started_; }
    bool hasStarted(std::string_view name) const { return std::ranges::find(started_, name) != started_.end(); }

    /// From now on every frame is painted, as in the window.
    void paintEveryFrame();
    /// The last frame. Unless every frame is painted, this runs the draw handlers once more.
    PixelCanvas& picture();
    void shot(const std::string& path);

private:
    std::list<Room> fixtures_;
    std::vector<std::string> started_;
    std::unique_ptr<PixelCanvas> canvas_;
    bool painting_ = false;
};

} // namespace corvie
