// The game in a real window beside an empty one, each in a process of its own. This needs a display, and a process that
// has run nothing else: xvfb-run build/corvie-bench --benchmark_filter=window

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "drive/Harness.h"
#include "game/Game.h"
#include "platform/OpenAlMixer.h"
#include "platform/Window.h"

namespace corvie {
namespace {

using Clock = std::chrono::steady_clock;

// Frames let pass before CPU time counts, so that setting up stays out of corePercent; with
// measuredFrames they make a run of 270 frames.
constexpr int settlingFrames = 120;
constexpr int measuredFrames = 150;

struct Figures {
    double firstFrameMs = 0;
    double corePercent = 0;
    double megabytes = 0;
};

/// Told of each frame once it is on screen.
class Meter {
public:
    Figures figures;

    /// False once it has seen enough.
    bool frameShown() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto seconds = [](timeval time) {
            return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
        };
        const double busy = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        if (++frames_ == 1)
            figures.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
        // The CPU time used by frame 120 is the baseline. The share is rewritten each frame and
        // means something only at frame 270. It takes the 150 frames to have lasted 150 /
        // normalFrameRate seconds: at a rate of 30 that is 5 s, so 1 s of CPU time in them gives
        // 20.
        if (frames_ == settlingFrames) busyBefore_ = busy;
        figures.corePercent = 100 * (busy - busyBefore_) * World::normalFrameRate / measuredFrames;
        // On Linux ru_maxrss is the peak in kilobytes. It never falls, so two windows measured in
        // one process could not be told apart.
        figures.megabytes = static_cast<double>(usage.ru_maxrss) / 1024;
        return frames_ < settlingFrames + measuredFrames;
    }

private:
    // Taken as the Meter is built, in the child before show runs, so firstFrameMs covers all of
    // the setup.
    Clock::time_point start_ = Clock::now();
    int frames_ = 0;
    double busyBefore_ = 0;
};

void showEmptyWindow(Meter& meter) {
    SDL_Init(SDL_INIT_VIDEO);
    avoidEmulatedGraphics();
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("Empty", 0, 0, screenWidth, screenHeight, 0), -1, 0);
    do {
        SDL_Delay(1000 / World::normalFrameRate);
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    } while (meter.frameShown());
}

/// Goes from the warning straight to the title.
class Usher final : public Instance {
public:
    explicit Usher(Meter* meter = nullptr) : meter_(meter) {}

private:
    void step() override {
        if (world().frameNumber() == 2) {
            world().first("objWarningScreen")->destroy();
            world().make("objTitle", {});
        }
        if (world().frameNumber() > 1 && !meter_->frameShown()) world().endGame();
    }

    Meter* meter_;
};

void showTitle(Meter& meter) {
    const FakeHost scratch;
    // Both variables are set before the mixer and the world are built, and the 1 overrides
    // whatever the environment already holds.
    setenv("XDG_DATA_HOME", scratch.saveFolder.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "null", 1); // it mixes as for a real device
    Assets assets(findAssetsFolder(), readOpacity);
    Window window("Corvie", assets.sprite("sprIcon").picture);
    const auto mixer = OpenAlMixer::open();
    World world(assets, window, mixer.get());
    setUpGame(world);
    world.types().add<Usher>("Usher");
    world.start();
    world.make<Usher>({}, &meter);
    window.run(world);
}

std::optional<Figures> measure(void (*show)(Meter&)) {
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        Meter meter;
        show(meter);
        // The child must end here, since returning would run the rest of the benchmark a second
        // time; _exit also skips the exit handlers and buffered output it inherited.
        _exit(write(channel[1], &meter.figures, sizeof meter.figures) > 0 ? 0 : 1);
    }
    // The parent drops its copy of the write end. Otherwise a child that died without writing
    // would leave read waiting forever; this way read returns 0 and the result is nullopt.
    close(channel[1]);
    Figures figures;
    const bool heard = read(channel[0], &figures, sizeof figures) == sizeof figures;
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return heard ? std::optional(figures) : std::nullopt;
}

void window(benchmark::State& state) {
    if (!getenv("DISPLAY")) return state.SkipWithError("there is no display");
    for ([[maybe_unused]] auto iteration : state) {
        const auto empty = measure(showEmptyWindow);
        const auto title = measure(showTitle);
        if (!empty || !title) return state.SkipWithError("a window did not open");
        state.counters["firstFrameMs"] = title->firstFrameMs;
        state.counters["corePercent"] = title->corePercent;
        state.counters["emptyCorePercent"] = empty->corePercent;
        // Both children are copies of the same parent, so the subtraction leaves what the game
        // needs beyond a bare window.
        state.counters["extraMegabytes"] = title->megabytes - empty->megabytes;
    }
}
BENCHMARK(window)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace corvie
