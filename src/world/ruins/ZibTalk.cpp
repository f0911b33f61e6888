/*
 * Moves an actor through a scene: it falls in, lands by timer, and then follows the heroine
 * sideways. dropIn() starts the fall; the land timer stops it and sets the talk to landed before
 * the director opens. Outside the swarmFed event the actor destroys itself on creation.
 */
#include "world/ruins/ZibTalk.h"

#include "runtime/ObjectTypes.h"
#include "world/common/Figures.h"

namespace corvie {
namespace {

enum Frame { grinning = 4, airborne = 5 };

constexpr TalkPoint talkPoints[] = {
    {objZibTalk::unseen, 200},      {objZibTalk::landed, 500},    {objZibTalk::apologising, 800},
    {objZibTalk::explaining, 1100}, {objZibTalk::tempting, 1400}, {objZibTalk::flattering, 1700},
    {objZibTalk::promising, 2000},
};

} // namespace

void objZibTalk::dropIn() {
    vspeed = 8;
    setTimer(land, 30);
}

void objZibTalk::standAtEase() {
    frame = grinning;
}

void objZibTalk::leapAway() {
    frame = airborne;
    vspeed = -9;
}

void objZibTalk::create() {
    frame = airborne;
    if (global.event != StoryEvent::swarmFed) destroy();
}

void objZibTalk::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case land:
            stop();
            talk = landed;
            audio().play("sndWallSmash");
            openDirector();
            break;
    }
}

void objZibTalk::step() {
    talkAt(talkPoints);
    const objMainChar* heroine = player();
    // A vspeed other than 0 means a fall or a leap, during which it must not walk.
    if (heroine && vspeed == 0 && y > 100) keepPace(*heroine);
    depth = -y;
}

void objZibTalk::keepPace(const objMainChar& heroine) {
    const double lag = heroine.x - x;
    // A lag of -120 gives walkSpeed to the left; one of 99 either way gives 0.
    hspeed = std::abs(lag) < 100 ? 0 : std::copysign(objMainChar::walkSpeed, lag);
}

void registerZibTalk(ObjectTypes& types) {
    types.add<objZibTalk>("objZibTalk", still("sprZibbieOW"));
}

} // namespace corvie
