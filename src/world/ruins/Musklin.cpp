/*
 * Plays his death in three acts, fall(), seeTheSwarm() and die(), each with its own timetable on
 * the one clock. The first two end by setting talk and opening the director. die() moves the story
 * to swarmFed, which lets the puddle exist and keeps him from being made again; its timetable
 * turns him to dust, then frees the heroine, resumes the music that was paused at the rock, and
 * removes him.
 */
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
    staging_.start(&objMusklinBugged::droppingIn);
}

void objMusklinBugged::droppingIn() {
    // At 8 a frame he has come down about 240 by now, so this number also decides where he lands.
    if (staging_.at(30)) hitTheRock();
    if (staging_.at(35)) shake = false;
    if (staging_.at(125)) {
        frame = sitting;
        talk = landed;
        openDirector();
        staging_.stop();
    }
}

void objMusklinBugged::seeTheSwarm() {
    frame = screaming;
    staging_.start(&objMusklinBugged::beingEaten);
    for (const double aside : {-40, 0, 40}) world().make("objNewBugHive", {x + aside, y - 320});
}

// They bite until he is picked clean.
void objMusklinBugged::beingEaten() {
    if (!staging_.at(35)) return;
    shake = true;
    // From here onTimer() re-arms this itself, with a drop and a sound every 5 frames, until die()
    // sets it to 0.
    setTimer(bleed, 5);
    talk = swarmed;
    openDirector();
    staging_.stop();
}

void objMusklinBugged::die() {
    // Set before the puddle is made below, since objBloodPuddle::create() destroys itself while
    // the event is short of swarmFed.
    global.event = StoryEvent::swarmFed;
    frame = pickedClean;
    shake = false;
    setTimer(bleed, 0);
    staging_.start(&objMusklinBugged::dying);
    for (const char* sound : {"sndMonsterHurtEcho", "sndSoulBreak", "sndSoulHurt"}) audio().play(sound);
    world().make<objBloodPuddle>({x, y + 40});
}

bool objMusklinBugged::dead() const {
    // Read off the frame, so this holds from die() on and relies on pickedClean staying last in
    // Frame.
    return frame >= static_cast<int>(pickedClean);
}

Point objMusklinBugged::wound(double nearestAbove) const {
    // y grows downward: wound(5) lies 5 to 10 above his position, and within 8 of it to either
    // side.
    return {x + chance().real(-8, 8), y - chance().real(nearestAbove, 10)};
}

void objMusklinBugged::create() {
    if (global.event >= StoryEvent::swarmFed) destroy();
}

void objMusklinBugged::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case clock: staging_.play(); break;
        case bleed:
            world().make<objBlood>(wound(5));
            audio().play("sndSoulHurt");
            setTimer(bleed, 5);
            break;
    }
}

void objMusklinBugged::dying() {
    if (staging_.at(90)) turnToDust();
    if (staging_.at(180)) {
        staging_.stop();
        endScene();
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
    audio().pause(areaMusic);
    audio().play("sndWater");
    audio().play("sndWallSmash");
}

void objMusklinBugged::turnToDust() {
    // He is hidden, not destroyed, because his clock must still reach 180 for endScene() to let
    // the heroine move again.
    alpha = 0;
    for (const char* layer : {"objMusklinDeath1", "objMusklinDeath2", "objMusklinDeath3", "objMusklinDeath4"}) {
        world().make(layer, position());
    }
    audio().play("sndDust");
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
    // Made by die(), with him still in the world, it starts from nothing, and step() brings it to
    // full alpha in about 100 frames and to a width of 2 in about 134.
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
    // One class under four names, told apart by sprite and colour. The names must match the
    // strings in turnToDust().
    types.add<objMusklinDeath>("objMusklinDeath1", still("sprMusklinDeath1"), colours::black);
    types.add<objMusklinDeath>("objMusklinDeath2", still("sprMusklinDeath2"), colours::white);
    types.add<objMusklinDeath>("objMusklinDeath3", still("sprMusklinDeath3"), colours::red);
    types.add<objMusklinDeath>("objMusklinDeath4", still("sprMusklinDeath4"), colours::grey);
    types.add<objBloodPuddle>("objBloodPuddle", still("sprBloodPuddle"));
    types.add<objBloodExplosion>("objBloodExplosion");
}

} // namespace corvie
