/*
 * Gathers the ruins' registrations into one call. Each header included here supplies a register
 * function, and registerRuins() hands the same ObjectTypes to them one after another, so a caller
 * needs to know none of the modules behind it.
 */
#include "world/ruins/Register.h"

#include "world/ruins/Borval.h"
#include "world/ruins/Bugs.h"
#include "world/ruins/Candies.h"
#include "world/ruins/Concealment.h"
#include "world/ruins/Confrontation.h"
#include "world/ruins/Conveyor.h"
#include "world/ruins/CorvieCarried.h"
#include "world/ruins/CorvieRunaway.h"
#include "world/ruins/DeadTree.h"
#include "world/ruins/Decorations.h"
#include "world/ruins/DummyOW.h"
#include "world/ruins/FirstMeeting.h"
#include "world/ruins/KingsHouse.h"
#include "world/ruins/LankrigOW.h"
#include "world/ruins/Musklin.h"
#include "world/ruins/OldTown.h"
#include "world/ruins/Opening.h"
#include "world/ruins/Pursuit.h"
#include "world/ruins/Scenery.h"
#include "world/ruins/SkidAndPump.h"
#include "world/ruins/SteamJumper.h"
#include "world/ruins/Townsfolk.h"
#include "world/ruins/WeirdPaper.h"
#include "world/ruins/ZibTalk.h"

namespace corvie {

// A new module needs both its include and its call here. Without the call it still compiles, but
// this function no longer adds its names, and objects that are made by string, as Musklin's four
// layers of dust are, depend on those names.
void registerRuins(ObjectTypes& types) {
    registerOpening(types);
    registerFirstMeeting(types);
    registerBorval(types);
    registerCorvieCarried(types);
    registerCorvieRunaway(types);
    registerRuinsScenery(types);
    registerDeadTree(types);
    registerDummyOW(types);
    registerCandies(types);
    registerSkidAndPump(types);
    registerConveyor(types);
    registerSteamJumper(types);
    registerConcealment(types);
    registerDecorations(types);
    registerWeirdPaper(types);
    registerOldTown(types);
    registerKingsHouse(types);
    registerTownsfolk(types);
    registerMusklin(types);
    registerBugs(types);
    registerZibTalk(types);
    registerLankrigOW(types);
    registerPursuit(types);
    registerConfrontation(types);
}

} // namespace corvie
