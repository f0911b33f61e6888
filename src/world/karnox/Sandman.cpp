/*
 * Runs the sand man's scene from one saved number, global.sandmanLevel. Up to 3 it counts the
 * Grittles that have reached him and doubles as his frame; 4 wakes him on a timetable, 5 makes him
 * crumble and 6 marks him as gone. The Grittles raise the number as they fade, and he reads it
 * afresh in every step.
 */
#include "world/karnox/Sandman.h"

#include "runtime/ObjectTypes.h"
#include "state/MainChar.h"
#include "ui/Depths.h"
#include "world/common/Figures.h"
#include "world/karnox/KarnoxTheme.h"

namespace corvie {

// Returns a reference, so a caller can set the flag as well as read it. Slot 0 belongs to
// rmDSecondMeet, slot 1 to rmDSandman and slot 2 to whatever other room it stands in.
bool& objGrittle::handedOver() const {
    if (world().inRoom("rmDSecondMeet")) return global.gotGrittle[0];
    return global.gotGrittle[world().inRoom("rmDSandman") ? 1 : 2];
}

void objGrittle::create() {
    if (handedOver()) destroy();
}

void objGrittleDisexist::create() {
    audio().play("sndQelmorDisappear");
    vspeed = -1;
    ++global.sandmanLevel;
}

void objGrittleDisexist::step() {
    // Fifteen in front of a figure at the same height.
    depth = -y - 15;
    alpha -= 0.1;
    if (below(alpha, 0)) destroy();
}

void objSandmanOW::create() {
    if (global.sandmanLevel <= built) frame = global.sandmanLevel;
}

void objSandmanOW::step() {
    InteractTrigger::step();
    // Past 3 the frame is left alone, since wake() and crumble() then drive it.
    if (global.sandmanLevel <= built) frame = global.sandmanLevel;
    if (global.sandmanLevel == waking) wake();
    if (global.sandmanLevel == crumbling) crumble();
}

void objSandmanOW::wake() {
    waking_.advance(); // he shows his last part until he stirs
    if (waking_.at(90)) frame = 5;
    if (waking_.at(95)) frame = 6;
    if (waking_.at(200)) frame = 7;
    if (waking_.at(205)) frame = 8;
    // The flash lasts six steps, so the change of picture at 305 happens while the screen is still
    // black.
    if (waking_.at(300)) world().make<objBlackFlash>(position());
    if (waking_.at(305)) {
        frame = 9;
        audio().play("sndVanticEngage");
    }
    if (waking_.at(400)) openDirector();
}

void objSandmanOW::crumble() {
    // Plays his pictures backwards. From frame 9 down to 0.2 takes about 88 steps, and until then
    // the heroine stays as she is.
    frameSpeed = -0.1;
    if (!below(frame, 0.2)) return;
    global.sandmanLevel = gone;
    resumeKarnoxTheme(audio());
    if (auto* heroine = world().first<objMainChar>()) heroine->freeIn(5);
    destroy();
}

void objBlackFlash::create() {
    audio().play("sndClick");
    setTimer(lift, 6);
}

void objBlackFlash::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case lift:
            audio().play("sndClick");
            destroy();
            break;
    }
}

void objBlackFlash::draw(Painter& painter) {
    painter.cover(colours::black);
}

void registerSandman(ObjectTypes& types) {
    types.add<objGrittle>("objGrittle", obstacle("sprGrittle"));
    types.add<objGrittleDisexist>("objGrittleDisexist", still("sprGrittle"));
    types.add<objSandmanOW>("objSandmanOW", obstacle("sprSandman"));
    types.add<objBlackFlash>("objBlackFlash", {.depth = depths::sceneCover});
}

} // namespace corvie
