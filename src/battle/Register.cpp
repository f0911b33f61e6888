/*
 * Registers the battle's object types by passing one registry to the register function of each
 * battle source in turn. A new source with its own register function has to be added to this list
 * to be included.
 */
#include "battle/Register.h"

#include "battle/ActsCount.h"
#include "battle/BattleBox.h"
#include "battle/BattleItems.h"
#include "battle/DeathDust.h"
#include "battle/Effects.h"
#include "battle/EnemyBody.h"
#include "battle/Fight.h"
#include "battle/GameOver.h"
#include "battle/PlayerAttack.h"
#include "battle/Soul.h"

namespace corvie {

void registerBattle(ObjectTypes& types) {
    registerFight(types);
    registerActsCount(types);
    registerBattleItems(types);
    registerBattleBox(types);
    registerSoul(types);
    registerPlayerAttack(types);
    registerEnemyBody(types);
    registerDeathDust(types);
    registerEffects(types);
    registerGameOver(types);
}

} // namespace corvie
