/*
 * Finds an entrance to a room, and moves the heroine there if she is in a wall, at an exit or
 * where no way from the entrance leads.
 */
#include "state/Footing.h"

#include "state/ExitTable.h"
#include "state/Floor.h"
#include "state/MainChar.h"

namespace corvie {

std::optional<Point> firstEntrance(const objMainChar& player) {
    const Room& room = player.world().room();
    for (const Exit& exit : exitTable()) {
        if (exit.target != room.name || !Box{0, 0, room.width, room.height}.contains(exit.spawn)) continue;
        if (player.placeFree(exit.spawn)) return exit.spawn;
    }
    return std::nullopt;
}

void keepWithinWalk(objMainChar& player, Point entrance) {
    const Floor floor(player);
    const Point place = player.position();
    // A way that ends within 2 * 6 = 12 of her place counts as reaching it, since its steps need
    // not land there exactly.
    const auto near = [&](const Floor::Step& step) { return distance(step.to, place) <= 2 * objMainChar::walkSpeed; };
    if (floor.free(place) && !floor.exitAt(place) && floor.findWay(entrance, near)) return;
    player.moveTo(entrance);
    // A player created later starts from these, so they have to move with her.
    global.fx = entrance.x;
    global.fy = entrance.y;
}

} // namespace corvie
