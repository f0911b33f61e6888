/*
 * Fills a world with the script, the object types and the tables it needs, starting from a fresh
 * global state.
 */
#include "game/Game.h"

#include "battle/Register.h"
#include "dialogue/Register.h"
#include "enemies/Roster.h"
#include "frontend/Register.h"
#include "game/SceneOrder.h"
#include "menus/Register.h"
#include "runtime/World.h"
#include "state/GlobalState.h"
#include "state/HandOvers.h"
#include "state/Register.h"
#include "world/Register.h"

namespace corvie {

void setUpGame(World& world) {
    global = {};
    world.provide(wholeScript());
    registerState(world.types());
    registerDialogue(world.types());
    registerMenus(world.types());
    registerBattle(world.types());
    registerWorld(world.types());
    EnemyTable enemies = registerEnemies(world.types());
    // The roamers have to be taken out before the next line moves the enemy table away.
    world.provide(enemies.roamers());
    world.provide(std::move(enemies));
    registerFrontend(world.types());
    // These objects are named by strings, which must match the names they are registered under.
    world.provide(HandOvers{
        .battle = "objFight",
        .soul = "objSoul",
        .gameOver = "objSoulDie",
        .itemBox = "objMenuUsing",
        .topicPage = "objTalkMenu",
        .quitOverlay = "objQuitting",
    });
}

} // namespace corvie
