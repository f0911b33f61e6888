/*
 * Enters the skeleton brothers, the backdrops, the weather and the desert's figures into the
 * registry passed in. Things with behaviour are bound to a class, while plain scenery goes through
 * addHotspot with data alone. Two constants settle what covers what: weather uses the local
 * weatherDepth, and the black flash uses the shared depth for scene covers.
 */
#include "world/karnox/RegisterDesert.h"

#include "ui/Depths.h"
#include "world/common/Figures.h"
#include "world/karnox/Backdrops.h"
#include "world/karnox/CactusGag.h"
#include "world/karnox/Geyser.h"
#include "world/karnox/Gorlath.h"
#include "world/karnox/GorlathStand.h"
#include "world/karnox/GuardStand.h"
#include "world/karnox/HallwayDoubles.h"
#include "world/karnox/Sandman.h"
#include "world/karnox/Zolt.h"
#include "world/karnox/ZoltsTricks.h"

namespace corvie {

namespace {

/// In front of every figure, but behind text boxes and battles.
constexpr double weatherDepth = -6000;

} // namespace

void registerDesert(ObjectTypes& types) {
    types.add<objGorlath>("objGorlath", obstacle("sprGorlathDown"));
    types.add<objGorlathRunAway>("objGorlathRunAway", animated("sprGorlathRun", 0.2));
    types.add<objGorlathShadow>("objGorlathShadow", still("sprGorlathShadow"));
    types.add<objGorlathStand>("objGorlathStand", obstacle("sprGorlathStand"));
    types.add<objZolt>("objZolt", still("sprZoltDown"));
    types.add<objCorvieFallAfterHug>("objCorvieFallAfterHug", still("sprCorvieFallAfterHug"));
    types.add<objCorvieBeingKicked>("objCorvieBeingKicked", still("spr_Corvie_3"));
    types.add<objISCactus>("objISCactus", obstacle("sprCactus"));
    // Registered without data: its draw() puts the cactus on the heroine's head, and its step()
    // takes the depth from hers.
    types.add<objISCactusHead>("objISCactusHead");
    // Needs no data either, since it draws its bones itself and sorts itself by its y in every
    // step.
    types.add<objBoneAttackCutscene>("objBoneAttackCutscene");

    // One class serves both backdrop names. The number handed on after the empty data is what
    // tells them apart, and it is written as std::size_t so that the type passed on is exact.
    types.add<Parallax>("objDesertBackground", {}, std::size_t{1});
    types.add<Parallax>("objCaveBGControl", {}, std::size_t{2});
    types.add<objForegroundTree>("objForegroundTree", still("sprForegroundTree"));
    types.add<objKarnoxDesertDust>("objKarnoxDesertDust", {.depth = weatherDepth});
    types.add<objKarnoxDesertStorm>("objKarnoxDesertStorm", {.depth = weatherDepth});
    types.add<objToxicLight>("objToxicLight", still("sprToxicLight"));

    addHotspot(types, "objLargeCactus", {.sprite = "sprLargeCactus", .solid = true});
    addHotspot(types, "objLargerCactus", {.sprite = "sprLargerCactus", .solid = true});
    addHotspot(types, "objAnimalSkeleton", {.sprite = "sprAnimalSkeleton", .solid = true});
    types.add<objGeyser>("objGeyser", still("sprGeyser"));
    types.add<objDogstand>("objDogstand", obstacle("sprDogstand"));
    types.add<objGrittle>("objGrittle", obstacle("sprGrittle"));
    // Shares the picture of objGrittle, so the fading figure looks the same as the one that stood
    // there.
    types.add<objGrittleDisexist>("objGrittleDisexist", still("sprGrittle"));
    types.add<objSandmanOW>("objSandmanOW", obstacle("sprSandman"));
    // Depth is enough here, because draw() covers the view in black and needs no sprite.
    types.add<objBlackFlash>("objBlackFlash", {.depth = depths::sceneCover});

    types.add<objSexyCactus>("objSexyCactus", obstacle("sprSexyCactus"));
    types.add<objSexyCactus_old>("objSexyCactus_old", obstacle("sprSexyCactus"));
    types.add<objBOOOOM>("objBOOOOM", animated("sprBOOOOM", 0.5));
    types.add<objMossikQuaxlenreveal>("objMossikQuaxlenreveal", still("sprMossikQuaxlen"));
}

} // namespace corvie
