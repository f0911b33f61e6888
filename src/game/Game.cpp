#include "game/Game.h"

#include "runtime/World.h"
#include "state/GlobalState.h"
#include "state/Register.h"
#include "world/Register.h"

namespace corvie {

void setUpGame(World& world) {
    global = {};
    registerState(world.types());
    registerWorld(world.types());
}

} // namespace corvie
