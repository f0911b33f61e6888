#include "world/ruins/Register.h"

#include "ui/Depths.h"
#include "world/common/Figures.h"
#include "world/ruins/Borval.h"
#include "world/ruins/Candies.h"
#include "world/ruins/Concealment.h"
#include "world/ruins/Conveyor.h"
#include "world/ruins/CorvieCarried.h"
#include "world/ruins/CorvieRunaway.h"
#include "world/ruins/DeadTree.h"
#include "world/ruins/Decorations.h"
#include "world/ruins/DummyOW.h"
#include "world/ruins/FirstMeeting.h"
#include "world/ruins/KingsHouse.h"
#include "world/ruins/OldTown.h"
#include "world/ruins/Opening.h"
#include "world/ruins/SkidAndPump.h"
#include "world/ruins/SteamJumper.h"
#include "world/ruins/WeirdPaper.h"

namespace corvie {
namespace {

/// Behind every figure and stain, in front of a room's painted darkness.
constexpr double floorDepth = 2000;

void registerActors(ObjectTypes& types) {
    types.add<objCorvieWakeUp>("objCorvieWakeUp", still("sprCorvieStandup", depths::sceneCover));
    types.add<objBigEventMaker>("objBigEventMaker");
    types.add<objZibHiding>("objZibHiding", still("sprZibbieOW"));
    types.add<objZibOWFirstMeet>("objZibOWFirstMeet", still("sprZibbieOW"));
    types.add<objCorvieShockedDown>("objCorvieShockedDown", still("sprCorvieScaredUp"));
    types.add<objBorvalAppearance>("objBorvalAppearance", {.depth = depths::sceneCover});
    types.add<objBorvalAxe>("objBorvalAxe", still("sprBorvalAxeSwing", depths::sceneCover - 1));
    types.add<objBorval>("objBorval", obstacle("sprBorvalDown"));
    types.add<objCorvieCarried>("objCorvieCarried", still("sprCorvieCarried"));
    types.add<objCorvieRunaway>("objCorvieRunaway", still("sprCorvieRunaway"));
}

void registerHotspots(ObjectTypes& types) {
    addHotspot(types, "objPillar", {.sprite = "sprPillar", .solid = true});
    addHotspot(types, "objFlowerMask", {.sprite = "sprDeadFlowers", .sorting = Sorting::onFloor});
    addHotspot(types, "objDustAndBlood", {.sprite = "sprDustAndBlood", .sorting = Sorting::onFloor});
    addHotspot(types, "objSign1", {.sprite = "sprSign", .solid = true});
    addHotspot(types, "objBench", {.sprite = "sprStoneBench", .solid = true});
    types.add<objDeadTree>("objDeadTree", obstacle("sprDeadTree"));
    types.add<objDummyOW>("objDummyOW", obstacle("sprDummyOW"));
    types.add<objCandies>("objCandies", obstacle("sprCandies"));
    types.add<objSkidAndPump>("objSkidAndPump", obstacle("sprSkidAndPump"));
}

void registerPuzzles(ObjectTypes& types) {
    const ObjectData belt = animated("sprConveyor", 2, floorDepth);
    types.add<objConveyor>("objConveyorRight", belt, Facing::right);
    types.add<objConveyor>("objConveyorLeft", belt, Facing::left);
    types.add<objConveyor>("objConveyorUp", belt, Facing::up);
    types.add<objConveyor>("objConveyorDown", belt, Facing::down);
    types.add<Ice>("objIce", {.sprite = "sprIce", .frameSpeed = 0, .depth = floorDepth});
    types.add<objSteamJumper>("objSteamJumper", still("sprIlvet"));
    types.add<objSteam>("objSteamBig", {.sprite = "sprSteamPuff", .scale = 1.5}, objSteam::Size::big);
    types.add<objSteam>("objSteamNormal", {.sprite = "sprSteamPuff", .scale = 1.5}, objSteam::Size::normal);
    types.add<objSecretPassage>("objSecretPassage", still("sprSecretPassage"));
    types.add<objDarkness>("objDarkness", {.depth = depths::hpBox + 1});
}

void registerDecorations(ObjectTypes& types) {
    types.add<Decoration>("objRRHWaterSide", animated("sprRRHWaterSide", 0.2), Sorting::onWall);
    types.add<objRRHWaterfall>("objRRHWaterfall", still("sprRRHWaterfall"));
    types.add<Decoration>("objRRHWaterfallDown", animated("sprRRHWaterfallDown", 0.4), Sorting::standing);
    types.add<Decoration>("objRRHLeavesWater", animated("sprRRHLeavesWater", 0.15, floorDepth), Sorting::asPlaced);
    types.add<objSpiderWeb>("objSpiderWeb", still("sprSpiderWeb"));
    types.add<objSpiderWeb>("objSpiderWebBottom", still("sprSpiderWebBottom"));
    types.add<Decoration>("obj_WizardLamp", obstacle("sprWizardLamp"), Sorting::standing);
    types.add<Decoration>("obj_Ruins_Statue", obstacle("sprRuinsStatue"), Sorting::standing);
    types.add<Decoration>("objAstroTower", still("sprAstroTower"), Sorting::standing);
    types.add<Decoration>("objRRHHouse", obstacle("sprRRHHouse"), Sorting::onWall);
    types.add<objTorch>("objTorch", still("sprTorch"));
    types.add<objRHHLeafFall>("objRHHLeafFall", animated("sprLeafFall", 0.2));
    types.add<objTownBGControl>("objTownBGControl");
    types.add<objWeirdPaper>("objWeirdPaper", {.depth = depths::textBox});
    types.add<objFakeScreen>("objFakeScreen");
}

} // namespace

void registerRuins(ObjectTypes& types) {
    registerActors(types);
    registerHotspots(types);
    registerPuzzles(types);
    registerDecorations(types);
    registerOldTown(types);
    registerKingsHouse(types);
}

} // namespace corvie
