// The silhouette on the road, the shape that fades, and the ambush in the hallway with its hug.

#include "world/common/Blood.h"
#include "world/karnox/Gorlath.h"

namespace corvie {

// Called on each step while the event is shadowFaded. He keeps level with her row, unseen, until
// she is to the right of him; then he appears and she is pushed on until she is more than 35 past
// him, where the ambush begins.
void objGorlath::lieInWait(objMainChar& heroine) {
    y = heroine.y - 22;
    if (heroine.x < x) alpha = 0;
    if (heroine.x > x) {
        alpha = 1;
        if (heroine.canMove) {
            // From 1 past him, this push alone takes six steps: 7, 13, 19, 25, 31, 37.
            heroine.x += 6;
            global.dir = Facing::right;
        }
    }
    if (heroine.x <= x + 35) return;

    // Changing the event stops step() from calling this again, so the ambush is sprung once.
    global.event = StoryEvent::ambushed;
    freezeAndTalk();
    audio().setPitch("sndVanticEngage", 0.4);
    for (int i = 0; i < 3; ++i) audio().play("sndVanticEngage");
}

void objGorlath::drawBlood() {
    for (int drop = 0; drop < 4; ++drop)
        world().make<objBlood>({x + chance().real(10, 20), y + chance().real(-20, 10)});
    audio().play("sndSoulHurt");
    frame = ribsOut;
    shake = true;
    // The shake ends after 3 steps, well before the next wound at 15, so each wound gives a jolt
    // of its own.
    setTimer(steady, 3);
    setTimer(wound, 15);
}

void objGorlathRunAway::create() {
    if (global.event > StoryEvent::zibJoined) return destroy();
    blend = colours::black;
    hspeed = 8;
    depth = -y;
}

void objGorlathRunAway::step() {
    // The story advances only when he has left the room, not when he sets off.
    if (global.event != StoryEvent::zibJoined || !outsideRoom()) return;
    global.event = StoryEvent::silhouetteFled;
    destroy();
}

void objGorlathShadow::create() {
    depth = -y;
    if (global.event > StoryEvent::silhouetteFled) destroy();
}

void objGorlathShadow::step() {
    const auto* heroine = world().first<objMainChar>();
    if (global.event == StoryEvent::silhouetteFled && heroine && std::abs(heroine->x - x) < 320) {
        global.event = StoryEvent::shadowFaded;
        // The event changes on this same step, so the test above fails from then on; the flag is
        // what keeps the fade going.
        fading_ = true;
    }
    if (fading_) alpha -= 0.1;
    if (below(alpha, 0)) destroy();
}

} // namespace corvie
