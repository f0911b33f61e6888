#include "world/karnox/CactusGag.h"

#include "runtime/ObjectTypes.h"
#include "state/MainChar.h"
#include "world/common/Figures.h"
#include "world/karnox/KarnoxTheme.h"

namespace corvie {

namespace {

constexpr auto gagTune = "musNoMoreAshenturn";

struct Pose {
    int frame;
    double xscale;
    int frames;
};
constexpr Pose poses[] = {{1, 2, 10}, {1, -2, 14}, {2, -2, 10}, {3, -2, 8}};

void blowUp(const Instance& cactus) {
    cactus.world().make<objBOOOOM>(cactus.position() - Point{0, 40});
    freezePlayer(cactus.world());
}

} // namespace

void objSexyCactus::create() {
    if (global.nomorecactus) destroy();
}

void objSexyCactus::interact() {
    blowUp(*this);
}

void objSexyCactus_old::interact() {
    blowUp(*this);
}

void objBOOOOM::create() {
    audio().play("sndExplosion");
    depth = -y - 41;
}

void objBOOOOM::step() {
    if (!below(frame, 4) && !world().exists<objMossikQuaxlenreveal>()) {
        world().destroyAll<objSexyCactus>();
        world().make<objMossikQuaxlenreveal>({x, y - 30});
    }
    if (!below(frame, 12) && !tuneStarted_) {
        tuneStarted_ = true;
        stopKarnoxTheme(audio());
        audio().loop(gagTune);
        audio().seek(gagTune, 10.8);
    }
    if (!below(frame, 16)) destroy();
}

void objMossikQuaxlenreveal::create() {
    depth = -y;
    setTimer(0, 34);
}

void objMossikQuaxlenreveal::onTimer(int /*timer*/) {
    const int beat = quaxlen_counter++;
    if (beat > std::ssize(poses)) return finish();
    if (beat == std::ssize(poses)) return runOff();
    frame = poses[beat].frame;
    xscale = poses[beat].xscale;
    setTimer(0, poses[beat].frames);
}

void objMossikQuaxlenreveal::runOff() {
    setSprite("sprMossikQuaxlenStir");
    xscale = 2;
    frame = 0;
    frameSpeed = 0.8;
    hspeed = 30;
    setTimer(0, 19);
}

void objMossikQuaxlenreveal::finish() {
    audio().stop(gagTune);
    audio().loop(karnoxTheme());
    global.nomorecactus = true;
    if (auto* heroine = world().first<objMainChar>()) heroine->canMove = true;
    destroy();
}

void registerCactusGag(ObjectTypes& types) {
    types.add<objSexyCactus>("objSexyCactus", obstacle("sprSexyCactus"));
    types.add<objSexyCactus_old>("objSexyCactus_old", obstacle("sprSexyCactus"));
    types.add<objBOOOOM>("objBOOOOM", animated("sprBOOOOM", 0.5));
    types.add<objMossikQuaxlenreveal>("objMossikQuaxlenreveal", still("sprMossikQuaxlen"));
}

} // namespace corvie
