/*
 * Measures how the cost of a frame grows with the number of moving instances that look for a
 * collision. The motes are spread at random over the room around a single large collider, and each
 * timed step advances the game by one frame.
 */
#include <benchmark/benchmark.h>

#include "drive/Harness.h"

namespace corvie {
namespace {

class Collider final : public Instance {};

class Mote final : public Instance {
    void collide() override {
        // Turning back at the collider and the room's edge keeps the motes about, so that later
        // frames have as much to do as the first.
        if (touching<Collider>() || outsideRoom()) setMotion(direction() + 180, 1);
    }
};

/// A frame of small moving instances, each tested against one collider, as when an enemy dissolves.
void movingInstances(benchmark::State& state) {
    Harness game;
    game.world.types().add<Collider>("Collider", {.sprite = "spr_Corvie_0", .scale = 8});
    game.world.types().add<Mote>("Mote", {.sprite = "sprSoul", .scale = 0.2});
    game.enterRoom(Room{}, {});
    game.world.make<Collider>({320, 240});
    Chance& chance = game.world.chance();
    for (int i = 0; i < state.range(0); ++i) {
        game.world.make<Mote>({chance.real(0, 640), chance.real(0, 480)}).setMotion(chance.real(0, 360), 1);
    }
    for ([[maybe_unused]] auto iteration : state) game.wait(1);
}
// Each count is four times the one before: time growing in proportion rises fourfold, time growing
// with the pairs of motes sixteenfold.
BENCHMARK(movingInstances)->Arg(1250)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvie
