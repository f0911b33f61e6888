#include "state/Warp.h"

#include "state/Floor.h"
#include "state/MainChar.h"

namespace corvie {
namespace {

constexpr Point westEntrance{80, 240};

} // namespace

void objWarp::onTimer(int timer) {
    if (timer == leave) {
        // With the boat gone, the back way is her only road down again.
        if (global.event > 40) global.karnoxLever = true;
        world().goToRoom("rmDGorlStation");
        setTimer(arrive, 1);
    } else {
        placePlayer();
        destroy();
    }
}

/// The new room is drawn once before she can be put right.
void objWarp::draw(Painter& painter) {
    if (timerLeft(arrive) > 0) painter.cover(colours::black);
}

void objWarp::placePlayer() {
    auto* player = world().first<objMainChar>();
    if (!player) return;
    const Floor floor(*player);
    const Point spawn = player->position();
    const auto nearSpawn = [&](const Floor::Step& step) {
        return distance(step.to, spawn) <= 2 * objMainChar::walkSpeed;
    };
    if (floor.free(spawn) && !floor.exitAt(spawn) && floor.findWay(westEntrance, nearSpawn)) return;
    player->moveTo(westEntrance);
    global.fx = westEntrance.x;
    global.fy = westEntrance.y;
}

} // namespace corvie
