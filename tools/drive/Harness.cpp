/*
 * Runs the game world on a fake host and drives it one frame at a time. Keys go in through the
 * world's key state, and results come back from the recorded frame or from a canvas that is made
 * at first use. Waiting, pressing and the test room all rest on `wait`, which stops early once the
 * world has ended.
 */
#include "drive/Harness.h"

#include <cstdlib>
#include <filesystem>

#include "frontend/Quitting.h"
#include "game/Game.h"
#include "platform/PixelCanvas.h"
#include "platform/Sdl.h"
#include "runtime/Fault.h"

namespace corvie {

// `mkdtemp` writes the real folder name over the six X's, so `ownFolder_` holds the true path only
// after the call.
FakeHost::FakeHost() : ownFolder_((std::filesystem::temp_directory_path() / "corvie-XXXXXX").string()) {
    if (!mkdtemp(ownFolder_.data())) throw Fault("cannot make " + ownFolder_);
    saveFolder = ownFolder_;
}

// Removes the folder made above, not `saveFolder`: a caller may have pointed that at a folder of
// its own, which must stay.
FakeHost::~FakeHost() {
    std::error_code ignored;
    std::filesystem::remove_all(ownFolder_, ignored);
}

bool FakeHost::openLink(const std::string& address) {
    if (hasBrowser) openedLinks.push_back(address);
    return hasBrowser;
}

Harness::Harness(Mixer* mixer) : assets(findAssetsFolder(), readOpacity), world(assets, host, mixer) {
    host.takeScreenshot = [this](const std::string& path) { return picture().save(path); };
    world.painter().startRecording();
    setUpGame(world);
}

// `started_` is declared after `world` and so is destroyed before it; the audio must let go of its
// address first.
Harness::~Harness() {
    world.audio().logStarts(nullptr);
}

void Harness::newGame() {
    global = {};
    objQuitting::replace(world);
}

void Harness::enterRoom(std::string_view name, Point spawn) {
    enterRoom(assets.room(name), spawn);
}

void Harness::enterRoom(Room fixture, Point spawn) {
    global.fx = spawn.x;
    global.fy = spawn.y;
    // A list does not move its elements when it grows, so rooms entered earlier keep their
    // addresses.
    world.goToRoom(fixtures_.emplace_back(std::move(fixture)));
    world.changeRoom();
}

void Harness::enterTestRoom(Point spawn, std::vector<Placement> others) {
    others.push_back({.type = "objMainChar"});
    enterRoom(Room{.name = "rmTest", .placements = std::move(others)}, spawn);
    wait(10);
}

void Harness::wait(int frames) {
    for (int i = 0; i < frames && !world.ended(); ++i) {
        world.runFrame(painting_ ? canvas_.get() : nullptr);
        if (afterFrame) afterFrame();
    }
}

// The condition is tested before the first frame, so one that already holds costs no frame. A
// limit of 3 allows three frames and four tests.
bool Harness::waitUntil(const std::function<bool()>& condition, int limit) {
    for (; !condition(); --limit) {
        if (limit <= 0) return false;
        wait(1);
    }
    return true;
}

void Harness::press(Key key) {
    holdFor(key, 1);
    wait(1);
}

void Harness::holdFor(Key key, int frames) {
    hold(key);
    wait(frames);
    release(key);
}

objMainChar& Harness::player() {
    if (auto* player = world.first<objMainChar>()) return *player;
    throw Fault("there is no player in " + world.room().name);
}

std::string Harness::drawn() const {
    return world.painter().record().allTexts();
}

void Harness::paintEveryFrame() {
    if (!canvas_) canvas_ = std::make_unique<PixelCanvas>();
    painting_ = true;
}

PixelCanvas& Harness::picture() {
    if (!canvas_) canvas_ = std::make_unique<PixelCanvas>();
    if (!painting_) {
        const Chance before = world.chance(); // looking must not change what happens next
        world.draw(canvas_.get());
        world.chance() = before;
    }
    return *canvas_;
}

void Harness::shot(const std::string& path) {
    if (!picture().save(path)) throw Fault("cannot write " + path);
}

} // namespace corvie
