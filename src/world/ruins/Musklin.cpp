#include "world/ruins/Musklin.h"

#include "battle/DeathDust.h"
#include "runtime/ObjectTypes.h"
#include "world/common/Blood.h"
#include "world/common/Figures.h"

namespace corvie {
namespace {

enum Frame { tumbling, flat, sitting, screaming, pickedClean };

constexpr std::string_view areaMusic = "musForgottenPalace";
constexpr TalkPoint talkPoints[] = {{objMusklinBugged::unheard, 120}, {objMusklinBugged::farOff, 310}};

} // namespace

void objMusklinBugged::fall() {
    vspeed = 8;
    setTimer(land, 30);
}

void objMusklinBugged::seeTheSwarm() {
    frame = screaming;
    setTimer(bitten, 35);
    for (const double aside : {-40, 0, 40}) world().make("objNewBugHive", {x + aside, y - 320});
}

void objMusklinBugged::die() {
    global.event = StoryEvent::swarmFed;
    frame = pickedClean;
    shake = false;
    setTimer(bleed, 0);
    setTimer(crumble, 90);
    for (const char* sound : {"sndMonsterHurtEcho", "sndSoulBreak", "sndSoulHurt"}) audio().play(sound);
    world().make<objBloodPuddle>({x, y + 40});
}

bool objMusklinBugged::dead() const {
    return frame >= static_cast<int>(pickedClean);
}

Point objMusklinBugged::wound(double nearestAbove) const {
    return {x + chance().real(-8, 8), y - chance().real(nearestAbove, 10)};
}

void objMusklinBugged::create() {
    if (global.event >= StoryEvent::swarmFed) destroy();
}

void objMusklinBugged::onTimer(int timer) {
    switch (timer) {
        case land: hitTheRock(); break;
        case lieStill:
            shake = false;
            setTimer(sitUp, 90);
            break;
        case sitUp:
            frame = sitting;
            talk = landed;
            openDirector();
            break;
        case bitten:
            shake = true;
            setTimer(bleed, 5);
            talk = swarmed;
            openDirector();
            break;
        case bleed:
            world().make<objBlood>(wound(5));
            audio().play("sndSoulHurt");
            setTimer(bleed, 5);
            break;
        case crumble: turnToDust(); break;
        case finish: endScene(); break;
    }
}

void objMusklinBugged::step() {
    talkAt(talkPoints);
    depth = -y;
}

void objMusklinBugged::hitTheRock() {
    stop();
    frame = flat;
    shake = true;
    setTimer(lieStill, 5);
    audio().pause(areaMusic);
    audio().play("sndWater");
    audio().play("sndWallSmash");
}

void objMusklinBugged::turnToDust() {
    alpha = 0;
    for (const char* layer : {"objMusklinDeath1", "objMusklinDeath2", "objMusklinDeath3", "objMusklinDeath4"}) {
        world().make(layer, position());
    }
    audio().play("sndDust");
    setTimer(finish, 90);
}

void objMusklinBugged::endScene() {
    if (objMainChar* heroine = player()) heroine->canMove = true;
    audio().resume(areaMusic);
    destroy();
}

void objMusklinDeath::create() {
    depth = -y;
    objPixelDeath::of(*this, DustFrom::silhouette);
    destroy();
}

void objBloodPuddle::create() {
    if (global.event < StoryEvent::swarmFed) return destroy();
    frame = 5;
    if (world().exists<objMusklinBugged>()) xscale = alpha = 0;
}

void objBloodPuddle::step() {
    xscale = std::min(xscale + 0.015, 2.0);
    alpha = std::min(alpha + 0.01, 1.0);
    InteractTrigger::step();
}

void objBloodExplosion::create() {
    audio().play("sndMonsterHurtEcho");
    audio().play("sndSoulBreak");
    for (int drop = 0; drop < 50; ++drop) {
        world().make<objBlood>({x + chance().real(-50, 50), y + chance().real(-50, 50)});
    }
    destroy();
}

void registerMusklin(ObjectTypes& types) {
    types.add<objMusklinBugged>("objMusklinBugged", still("sprMusklinFallnDie"));
    types.add<objMusklinDeath>("objMusklinDeath1", still("sprMusklinDeath1"), colours::black);
    types.add<objMusklinDeath>("objMusklinDeath2", still("sprMusklinDeath2"), colours::white);
    types.add<objMusklinDeath>("objMusklinDeath3", still("sprMusklinDeath3"), colours::red);
    types.add<objMusklinDeath>("objMusklinDeath4", still("sprMusklinDeath4"), colours::grey);
    types.add<objBloodPuddle>("objBloodPuddle", still("sprBloodPuddle"));
    types.add<objBloodExplosion>("objBloodExplosion");
}

} // namespace corvie
