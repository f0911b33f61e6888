/*
 * Moves Zolt through his scenes according to global.event. On entering a room he decides whether
 * he still belongs there; after that, step() watches where the heroine is and opens the talk that
 * is due. Starting a scene usually advances the event, which is what keeps it from starting twice.
 * The longer scenes run on the clock timer, whose stagings count steps.
 */
#include "world/karnox/Zolt.h"

#include "dialogue/Director.h"
#include "runtime/ObjectTypes.h"
#include "state/Shakes.h"
#include "world/common/Figures.h"
#include "world/karnox/Gorlath.h"

namespace corvie {

void objZolt::create() {
    // A room loses him only when the event is later than the last one he is needed for, so he is
    // still there during that event itself.
    const auto past = [&](std::string_view room, StoryEvent lastEvent) {
        return world().inRoom(room) && global.event > lastEvent;
    };
    if (past("rmDSecondMeet", StoryEvent::quizOver) || past("rmDGeyserPuzzle", StoryEvent::mazeCrossed) ||
        past("rmDUZoltPuzzle", StoryEvent::trapRun))
        return destroy();

    if (global.event == StoryEvent::zoltArrives) {
        walk(Facing::right, {8, 0});
        // At 8 pixels a step he gets about 240 pixels into the room before speakUp() stops him.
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
    // startScene() changes the event, and none of the events it sets here is tested further down,
    // so one step cannot run through two scenes.
    if (global.event == StoryEvent::brothersMet && heroine.x > x - 160) startScene(StoryEvent::zoltsPuzzle);
    if (global.event == StoryEvent::maze && heroine.x > 95) startScene(StoryEvent::mazeExplained);
    // Here the event stays the same, so the test for a running dialogue is what keeps the talk
    // from opening again in every step. It can come back whenever she returns to this side.
    if (global.event == StoryEvent::cactusWorn && heroine.x < 75 && !world().exists<objGLOBALDIALOGUE>())
        freezeAndTalk();
    if (global.event == StoryEvent::cactusWorn && heroine.x > x - 80) startScene(StoryEvent::mazeCrossed);
    if (global.event == StoryEvent::boatRidden && heroine.y < 480) startScene(StoryEvent::trapRun);
}

void objZolt::startScene(StoryEvent event) {
    global.event = event;
    // Every scene starts from talk zero, however far nextTalk had counted in the one before.
    talk = 0;
    freezeAndTalk();
}

void objZolt::onTimer(int timer) {
    // The stagings dereference player() without a test and rely on this one.
    if (!player()) return;
    switch (named<Timer>(timer)) {
        case speak: speakUp(); break;
        case clock: staging_.play(); break;
        case nextTalk: ++talk; break;
    }
}

void objZolt::speakUp() {
    hspeed = 0;
    openDirector();
}

// As he marches off, she comes out from behind the cactus.
void objZolt::leadingHerOut() {
    objMainChar& heroine = *player();
    if (staging_.at(60)) heroine.march(Facing::right, 6);
    // Ten steps to the right, then ten down, bring her round the cactus.
    if (staging_.at(70)) {
        heroine.march(Facing::down, 6);
        global.event = StoryEvent::zoltWalkedOff;
    }
    if (staging_.at(80)) {
        heroine.halt();
        for (objGorlath* brother : world().all<objGorlath>()) brother->dir = Facing::up;
        openDirector();
        staging_.stop();
        // Destroying him comes last, after the brother has been turned and the director opened.
        destroy();
    }
}

// His greeting: he seizes her, shouts, and throws her down.
void objZolt::pouncing() {
    objMainChar& heroine = *player();
    // Eighteen steps at 8 cover up to 144 pixels. The moveTo() at 19 then sets him beside her,
    // wherever the run has ended.
    if (staging_.at(1)) moveToward(heroine.position(), 8);
    if (staging_.at(19)) {
        audio().play("sndMonsterHurt");
        audio().play("sndSoulHurt");
        heroine.alpha = 0; // She is in his picture now.
        pose("sprZoltHoldingHuman", 0.25);
        stop();
        moveTo(heroine.position() + Point{22, -6});
        openDirector();
    }
    if (staging_.at(109)) {
        audio().play("sndWallSmash");
        // The words opened at step 19 have had 90 steps; whatever is still on screen is cut off by
        // the throw.
        world().deactivateAll<objGLOBALDIALOGUE>();
        world().make<objMinorScreenShake>(position());
        setSprite("sprZoltThrowDown");
        // They fly apart for six steps, 24 pixels each, until 115 stops them both.
        hspeed = 4;
        heroine.alpha = 1;
        heroine.hspeed = -4;
        // On the genocide path her picture and gameplayOnly stay as they are.
        if (!global.genocide()) {
            heroine.gameplayOnly = false;
            heroine.setSprite("sprCorvieScared");
        }
        global.event = StoryEvent::quizAhead;
    }
    if (staging_.at(115)) hspeed = heroine.hspeed = 0;
    if (staging_.at(149)) {
        speakUp();
        staging_.stop();
    }
}

void registerZolt(ObjectTypes& types) {
    types.add<objZolt>("objZolt", still("sprZoltDown"));
}

} // namespace corvie
