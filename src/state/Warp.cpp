#include "state/Warp.h"

#include "runtime/ObjectTypes.h"
#include "state/Footing.h"
#include "state/MainChar.h"
#include "ui/Depths.h"

namespace corvie {
namespace {

constexpr Point westEntrance{80, 240};

} // namespace

void objWarp::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case leave:
            // With the boat gone, the back way is her only road down again.
            if (global.event > StoryEvent::hotDogStand) global.karnoxLever = true;
            world().goToRoom("rmDGorlStation");
            setTimer(arrive, 1);
            break;
        case arrive:
            if (auto* player = world().first<objMainChar>()) keepWithinWalk(*player, westEntrance);
            destroy();
            break;
    }
}

/// The new room is drawn once before she can be put right.
void objWarp::draw(Painter& painter) {
    if (timerLeft(arrive) > 0) painter.cover(colours::black);
}

void registerWarp(ObjectTypes& types) {
    types.add<objWarp>("objWarp", {.depth = depths::curtain, .persistent = true});
}

} // namespace corvie
