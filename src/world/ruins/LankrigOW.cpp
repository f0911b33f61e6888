/*
 * Runs the ghost from its first words to its farewell. step() offers the talk points; windUp()
 * starts a timetable that darkens the scene and ends in startCharge(). The charge lasts until
 * collide() stops it against the heroine and makes the object that leads into battle. endBattle()
 * then undoes what the charge changed and opens the last talk.
 */
#include "world/ruins/LankrigOW.h"

#include "runtime/ObjectTypes.h"
#include "state/DangerLook.h"
#include "state/Encounters.h"
#include "ui/Depths.h"
#include "world/common/Figures.h"
#include "world/ruins/CorvieRunaway.h"

namespace corvie {
namespace {

constexpr TalkPoint talkPoints[] = {{objLankrigOW::unaware, 400},
                                    {objLankrigOW::greeting, 720},
                                    {objLankrigOW::musing, 1120},
                                    {objLankrigOW::wondering, 1480}};

} // namespace

void objLankrigOW::windUp() {
    shake = true;
    staging_.start(&objLankrigOW::windingUp);
}

// The lights go out on him, and come up on his charge.
void objLankrigOW::windingUp() {
    if (staging_.at(90)) {
        dark_ = true;
        audio().play("sndClick");
    }
    if (staging_.at(150)) {
        staging_.stop();
        startCharge();
    }
}

void objLankrigOW::endBattle(Talk outcome) {
    // startCharge() may have set her alpha to 0 and put a running double in her place, so she is
    // shown again here and the double is removed below.
    if (objMainChar* heroine = player()) {
        heroine->x = 400;
        heroine->alpha = 1;
    }
    world().deactivateAll<objCorvieRunaway>();
    world().deactivateAll<objDangerIn>();
    world().make<objDangerOut>(position());
    x = 560;
    frame = spent;
    shake = false;
    talk = outcome;
    freezeAndTalk();
}

void objLankrigOW::create() {
    if (global.lankrigState > 0) destroy();
}

void objLankrigOW::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case clock: staging_.play(); break;
        case fade:
            alpha -= 0.1;
            setTimer(fade, 1);
            // The timer re-arms itself each frame, so one call of fadeAway() is enough to carry
            // the fade to its end.
            if (below(alpha, 0)) destroy();
            break;
    }
}

void objLankrigOW::startCharge() {
    dark_ = false;
    frame = charging;
    hspeed = -6;
    objMainChar* heroine = player();
    if (!heroine || global.genocide()) return; // by then, nothing frightens her
    world().make<objCorvieRunaway>(heroine->position());
    heroine->alpha = 0;
}

void objLankrigOW::step() {
    talkAt(talkPoints);
    // The black is painted by this object's own draw(), so while dark_ is set it has to sort as a
    // scene cover; at -y, figures nearer the front would be drawn over the dark.
    depth = dark_ ? depths::sceneCover : -y;
}

void objLankrigOW::collide() {
    // A touch counts only while it moves left, as the charge does at -6, so standing against it
    // starts no battle.
    const auto* heroine = hspeed < 0 ? touching<objMainChar>() : nullptr;
    if (!heroine) return;
    stop();
    global.enemyIndex = enemy::lankrig; // first, for the way into this battle is a shorter one
    world().make<objToFight>(heroine->position());
}

void objLankrigOW::draw(Painter& painter) {
    SceneActor::draw(painter);
    if (dark_) painter.cover(colours::black);
}

void registerLankrigOW(ObjectTypes& types) {
    types.add<objLankrigOW>("objLankrigOW", still("sprLankrigOW"));
}

} // namespace corvie
