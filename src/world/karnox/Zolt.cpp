#include "world/karnox/Zolt.h"

#include "dialogue/Director.h"
#include "runtime/ObjectTypes.h"
#include "state/Shakes.h"
#include "world/common/Figures.h"
#include "world/karnox/Gorlath.h"

namespace corvie {

void objZolt::create() {
    const auto past = [&](std::string_view room, StoryEvent lastEvent) {
        return world().inRoom(room) && global.event > lastEvent;
    };
    if (past("rmDSecondMeet", StoryEvent::quizOver) || past("rmDGeyserPuzzle", StoryEvent::mazeCrossed) ||
        past("rmDUZoltPuzzle", StoryEvent::trapRun))
        return destroy();

    if (global.event == StoryEvent::zoltArrives) {
        walk(Facing::right, {8, 0});
        setTimer(speak, 30);
    } else if (global.event == StoryEvent::brothersMet ||
               (global.event == StoryEvent::boatRidden && world().inRoom("rmDUZoltPuzzle"))) {
        dir = Facing::right;
    }
    showWalk();
}

void objZolt::step() {
    showWalk();
    depth = -y;
    if (const objMainChar* heroine = player()) watchFor(*heroine);
    if (below(alpha, 0)) destroy();
}

void objZolt::watchFor(const objMainChar& heroine) {
    if (global.event == StoryEvent::brothersMet && heroine.x > x - 160) startScene(StoryEvent::zoltsPuzzle);
    if (global.event == StoryEvent::maze && heroine.x > 95) startScene(StoryEvent::mazeExplained);
    if (global.event == StoryEvent::cactusWorn && heroine.x < 75 && !world().exists<objGLOBALDIALOGUE>())
        freezeAndTalk();
    if (global.event == StoryEvent::cactusWorn && heroine.x > x - 80) startScene(StoryEvent::mazeCrossed);
    if (global.event == StoryEvent::boatRidden && heroine.y < 480) startScene(StoryEvent::trapRun);
}

void objZolt::startScene(StoryEvent event) {
    global.event = event;
    talk = 0;
    freezeAndTalk();
}

void objZolt::onTimer(int timer) {
    objMainChar* heroine = player();
    if (!heroine) return;
    switch (timer) {
        case speak:
            hspeed = 0;
            openDirector();
            break;
        case leadHerOut:
        case leadHerDown:
        case leaveThemAlone: leadHer(timer, *heroine); break;
        case nextTalk: ++talk; break;
        default: manhandle(timer, *heroine);
    }
}

void objZolt::leadHer(int timer, objMainChar& heroine) {
    if (timer == leadHerOut) {
        heroine.march(Facing::right, 6);
        setTimer(leadHerDown, 10);
    } else if (timer == leadHerDown) {
        heroine.march(Facing::down, 6);
        global.event = StoryEvent::zoltWalkedOff;
        setTimer(leaveThemAlone, 10);
    } else {
        heroine.halt();
        for (objGorlath* brother : world().all<objGorlath>()) brother->dir = Facing::up;
        openDirector();
        destroy();
    }
}

void objZolt::manhandle(int timer, objMainChar& heroine) {
    switch (timer) {
        case pounce:
            moveToward(heroine.position(), 8);
            setTimer(seize, 18);
            break;
        case seize:
            audio().play("sndMonsterHurt");
            audio().play("sndSoulHurt");
            heroine.alpha = 0; // She is in his picture now.
            pose("sprZoltHoldingHuman", 0.25);
            stop();
            moveTo(heroine.position() + Point{22, -6});
            openDirector();
            setTimer(throwDown, 90);
            break;
        case throwDown:
            audio().play("sndWallSmash");
            world().deactivateAll<objGLOBALDIALOGUE>();
            world().make<objMinorScreenShake>(position());
            setSprite("sprZoltThrowDown");
            hspeed = 4;
            heroine.alpha = 1;
            heroine.hspeed = -4;
            if (!global.genocide()) {
                heroine.gameplayOnly = false;
                heroine.setSprite("sprCorvieScared");
            }
            global.event = StoryEvent::quizAhead;
            setTimer(recover, 6);
            setTimer(speak, 40);
            break;
        case recover: hspeed = heroine.hspeed = 0; break;
        default: break;
    }
}

void registerZolt(ObjectTypes& types) {
    types.add<objZolt>("objZolt", still("sprZoltDown"));
}

} // namespace corvie
