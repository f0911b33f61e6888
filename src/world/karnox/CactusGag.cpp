/*
 * Plays a short gag when a cactus is spoken to. The cactus makes a blast and freezes the heroine;
 * the blast, paced by its own animation frame, swaps the cactus for the man inside and changes the
 * music; his timetable poses him, runs him off and ends in finish(), which brings back the theme
 * and her movement. After that, global.nomorecactus keeps objSexyCactus from returning.
 */
#include "world/karnox/CactusGag.h"

#include "runtime/ObjectTypes.h"
#include "state/MainChar.h"
#include "world/common/Figures.h"
#include "world/karnox/KarnoxTheme.h"

namespace corvie {

namespace {

constexpr auto gagTune = "musNoMoreAshenturn";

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
    // The blast sits 40 above the cactus, so this comes to one less than the cactus's -y: a cactus
    // at 300 gives 260 here and a depth of -301.
    depth = -y - 41;
}

void objBOOOOM::step() {
    // The frame stays past 4 for many steps, and the exists test lets only the first of them make
    // him. He lasts 95 ticks, longer than the 24 steps the blast has left at 0.5 frames a step, so
    // he is not made twice.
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
    staging_.start(&objMossikQuaxlenreveal::peekingOut);
}

void objMossikQuaxlenreveal::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case clock: staging_.play(); break;
    }
}

// From the blast: he peeks out where the cactus stood, looks this way and that, and runs for it.
void objMossikQuaxlenreveal::peekingOut() {
    if (staging_.at(34)) pose(1, 2);
    if (staging_.at(44)) pose(1, -2);
    if (staging_.at(58)) pose(2, -2);
    if (staging_.at(68)) pose(3, -2);
    if (staging_.at(76)) runOff();
    if (staging_.at(95)) {
        staging_.stop();
        finish();
    }
}

// The sign of facing turns him, and its size is his horizontal scale.
void objMossikQuaxlenreveal::pose(double shown, double facing) {
    frame = shown;
    xscale = facing;
}

void objMossikQuaxlenreveal::runOff() {
    setSprite("sprMossikQuaxlenStir");
    xscale = 2;
    frame = 0;
    frameSpeed = 0.8;
    hspeed = 30;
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
