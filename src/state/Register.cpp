/*
 * Gathers the registration of the state objects in one call, handing the same ObjectTypes to each
 * module's own function. A new module of this kind needs its include and its call here, or
 * registerState() will leave its types out.
 */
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

namespace corvie {

void registerState(ObjectTypes& types) {
    registerFirstGlobals(types);
    registerSolid(types);
    registerMainChar(types);
    registerDangerLook(types);
    registerSavePoint(types);
    registerSaveBox(types);
    registerSaveFile(types);
    registerFades(types);
    registerWarp(types);
    registerEncounters(types);
    registerShakes(types);
}

} // namespace corvie
