#include <benchmark/benchmark.h>

#include "battle/DeathDust.h"
#include "drive/Harness.h"

namespace corvie {
namespace {

/// The first frame of a dissolve, in which all of its pieces are there, painted by the software renderer.
void dissolve(benchmark::State& state, const char* death) {
    Harness game;
    game.paintEveryFrame();
    game.enterTestRoom();
    game.world.make("objFight", {});
    for ([[maybe_unused]] auto iteration : state) {
        game.world.make(death, {320, 140});
        state.counters["pieces"] = static_cast<double>(game.world.first<objPixelDeath>()->pieceCount());
        game.wait(1);
        game.world.deactivateAll<objPixelDeath>();
    }
}
BENCHMARK_CAPTURE(dissolve, glaciowing, "objGlaciowingDeath")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(dissolve, king, "objBorvalDeath")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvie
