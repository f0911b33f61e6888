#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>

#include "platform/PixelCanvas.h"
#include "runtime/Fault.h"
#include "story/WholeGame.h"

namespace corvie {
namespace {

/// The keys of every frame of a whole game. Replaying them costs nothing for thinking about the next move.
const std::vector<Keyboard>& recording(Route route) {
    static std::map<Route, std::vector<Keyboard>> recordings;
    std::vector<Keyboard>& frames = recordings[route];
    if (frames.empty()) {
        Harness game;
        game.afterFrame = [&] { frames.push_back(game.world.keys()); };
        story::playTheWholeGame(game, route);
    }
    return frames;
}

void replayFrame(Harness& game, const Keyboard& keys) {
    for (Key key = Key::A; key != Key::Other; key = key + 1) {
        if (keys.pressed(key) || !keys.held(key)) game.release(key);
        if (keys.held(key)) game.hold(key);
    }
    game.wait(1);
}

void expectTheEnd(const Harness& game) {
    if (!game.world.inRoom("rmWarning")) throw Fault("the replay went astray, to " + game.world.room().name);
}

/// Of this thread, so that other programs on the machine do not show up as slow frames.
double processorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// As the game plays it, or with every frame recorded for a test to ask what it drew.
void playthrough(benchmark::State& state, Route route, bool recorded) {
    const auto& frames = recording(route);
    for ([[maybe_unused]] auto iteration : state) {
        Harness game;
        if (!recorded) game.world.painter().stopRecording();
        for (const Keyboard& keys : frames) replayFrame(game, keys);
        expectTheEnd(game);
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["perSecond"] = {static_cast<double>(frames.size()), benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK_CAPTURE(playthrough, pacifist, Route::pacifist, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playthrough, genocide, Route::genocide, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playthrough, pacifistRecorded, Route::pacifist, true)->Unit(benchmark::kMillisecond);

/// Every frame painted, after the pictures are decoded as the window decodes them in its first second. The game is the
/// same each time, so each frame counts with its better time of two: what is slow only once was the machine's doing.
void paintedPlaythrough(benchmark::State& state, Route route) {
    const auto& frames = recording(route);
    std::vector<double> times(frames.size(), HUGE_VAL);
    std::vector<std::string> rooms(frames.size());
    for ([[maybe_unused]] auto iteration : state) {
        Harness game;
        game.world.painter().stopRecording(); // as the window does
        game.paintEveryFrame();
        game.picture().bitmaps.queue(game.assets.path(""));
        while (game.picture().bitmaps.loadNext()) {
        }
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            const double start = processorMilliseconds();
            replayFrame(game, frames[frame]);
            times[frame] = std::min(times[frame], processorMilliseconds() - start);
            rooms[frame] = game.world.room().name;
        }
        expectTheEnd(game);
    }
    const auto worst = std::ranges::max_element(times);
    state.SetLabel("worst at frame " + std::to_string(worst - times.begin()) + " in " + rooms[worst - times.begin()]);
    state.counters["worstMs"] = *worst;
    state.counters["perSecond"] = {static_cast<double>(frames.size()), benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK_CAPTURE(paintedPlaythrough, pacifist, Route::pacifist)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK_CAPTURE(paintedPlaythrough, genocide, Route::genocide)->Unit(benchmark::kSecond)->Iterations(2);

/// The same game over and over in one process, for more than an hour of frames after the first has filled the caches.
void heapGrowth(benchmark::State& state) {
    constexpr std::size_t hour = 60 * 60 * World::normalFrameRate;
    const auto& frames = recording(Route::pacifist);
    Harness game;
    game.world.painter().stopRecording();
    const auto playAgain = [&] {
        std::remove(game.host.savePath("saveData.ini").c_str());
        game.world.chance().seed(1);
        for (const Keyboard& keys : frames) replayFrame(game, keys);
        expectTheEnd(game);
    };
    playAgain();
    const auto before = static_cast<double>(mallinfo2().uordblks);
    for ([[maybe_unused]] auto iteration : state) {
        for (std::size_t played = 0; played < hour; played += frames.size()) playAgain();
    }
    state.counters["grownBytes"] = static_cast<double>(mallinfo2().uordblks) - before;
}
BENCHMARK(heapGrowth)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace corvie
