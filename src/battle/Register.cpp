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
    using namespace battleDepth;

    types.add<objFight>("objFight", {.depth = screen});
    types.add<objActsCount>("objActsCount", {.depth = screen});
    types.add<objEatInFight>("objEatInFight", {.visible = false});
    types.add<objBattleBack>("objBattleBack", {.depth = backdrop});
    types.add<objBattleGround>("objBattleGround", {.depth = box});
    types.add<objBGup>("objBGup", {.visible = false});
    types.add<objBGdown>("objBGdown", {.visible = false});
    types.add<objBGright>("objBGright", {.visible = false});
    types.add<objBGleft>("objBGleft", {.visible = false});

    types.add<objSoul>("objSoul", {.sprite = "sprSoul", .frameSpeed = 0, .depth = soul});
    types.add<objSoulMask>("objSoulMask", {.sprite = "sprSoul", .scale = 0.5, .frameSpeed = 0, .visible = false});
    types.add<objSoulEffect>("objSoulEffect", {.sprite = "sprSoul", .frameSpeed = 0, .depth = soul + 1});

    types.add<objTarget>("objTarget", {.sprite = "sprTarget", .depth = box - 1});
    types.add<objLineDo>("objLineDo", {.frameSpeed = 0, .depth = bullet});
    types.add<objSlash>("objSlash", {.sprite = "sprSlash", .scale = 2, .frameSpeed = 0.3, .depth = effect});
    types.add<objStar>("objStar", {.sprite = "sprStar", .frameSpeed = 0.3, .depth = effect});
    types.add<objZibBite>("objZibBite", {.sprite = "sprZibbieBite", .scale = 2, .frameSpeed = 0, .depth = effect});
    types.add<objDamage>("objDamage", {.depth = effect - 1});
    types.add<objBodyShake>("objBodyShake", {.visible = false});

    types.add<objPixelDeath>("objPixelDeath");
    types.add<objLineDeath>("objLineDeath", {.visible = false});
    types.add<objDust>("objDust", {.sprite = "sprDust", .scale = 2, .depth = effect});
    types.add<objSpellVisual>("objSpellVisual", {.sprite = "sprSpells", .scale = 2, .frameSpeed = 0, .depth = effect});
    types.add<objSpellEffect>("objSpellEffect", {.sprite = "sprSpellEffect", .scale = 2, .depth = effect});
    types.add<objZoltTeleportEffect>("objZoltTeleportEffect", {.depth = gameOver});

    types.add<objSoulDie>("objSoulDie", {.sprite = "sprSoul", .frameSpeed = 0, .depth = gameOver});
    types.add<objSoulShard>("objSoulShard", {.sprite = "sprSoulShard", .scale = 2, .depth = gameOver - 1});
}

} // namespace corvie
