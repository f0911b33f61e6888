#include "state/Register.h"

#include "state/DangerLook.h"
#include "state/Encounters.h"
#include "state/Fades.h"
#include "state/FirstGlobals.h"
#include "state/MainChar.h"
#include "state/SaveBox.h"
#include "state/SaveFile.h"
#include "state/SavePoint.h"
#include "state/Shakes.h"
#include "state/Solid.h"
#include "state/Warp.h"
#include "ui/Depths.h"

namespace corvie {

void registerState(ObjectTypes& types) {
    types.add<objFirstGlobals>("objFirstGlobals");
    types.add<objFirstGlobalsNoName>("objFirstGlobalsNoName");
    types.add<objSolid>("objSolid", {.solid = true, .visible = false});
    types.add<objMainChar>("objMainChar", {.scale = 2, .frameSpeed = 0, .madeFirst = true});
    types.add<objMainCharMask>("objMainCharMask", {.visible = false});

    types.add<objDangerIn>("objDangerIn");
    types.add<objDangerOut>("objDangerOut");
    types.add<objPlayerBlackScreen>("objPlayerBlackScreen");
    types.add<objPlayerHpBox>("objPlayerHpBox", {.depth = depths::hpBox});
    types.add<objMainCharSoulBlink>("objMainCharSoulBlink", {.sprite = "sprSoul"});

    types.add<objSavePoint>("objSavePoint", {.sprite = "sprSavePoint", .scale = 2, .frameSpeed = 0.15, .solid = true});
    types.add<objSaveMessage>("objSaveMessage", {.depth = depths::menu});
    types.add<objLoad>("objLoad", {.persistent = true});

    types.add<objRoomOutro>("objRoomOutro", {.depth = depths::curtain});
    types.add<objRoomIntro>("objRoomIntro", {.depth = depths::curtain, .persistent = true});
    types.add<objMoveToNextWhite>("objMoveToNextWhite", {.depth = depths::curtain});
    types.add<objWhiteTransfer>("objWhiteTransfer", {.depth = depths::curtain});
    types.add<objWarp>("objWarp", {.depth = depths::curtain, .persistent = true});

    types.add<objGrindThing>("objGrindThing");
    types.add<objPondrelFightTrigger>("objPondrelFightTrigger",
                                      {.sprite = "sprFightTrigger", .scale = 2, .frameSpeed = 0.05});
    types.add<objToFight>("objToFight",
                          {.sprite = "sprSoulEnter", .scale = 2, .frameSpeed = 0, .depth = depths::curtain});
    types.add<objToFightQuaxlen>("objToFightQuaxlen", {.sprite = "sprSoulREAL", .scale = 2, .depth = depths::curtain});

    types.add<objMinorScreenShake>("objMinorScreenShake");
    types.add<objNormalScreenShake>("objNormalScreenShake");
    types.add<objNormalScreenShakeNeverend>("objNormalScreenShakeNeverend");
    types.add<objBigScreenExplosion>("objBigScreenExplosion");
}

} // namespace corvie
