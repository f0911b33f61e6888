// Where he is in each room, and what is common to every stretch of his story.

#include "world/karnox/Gorlath.h"

#include <algorithm>

#include "runtime/ObjectTypes.h"
#include "state/ArmorOverlay.h"
#include "world/common/Figures.h"

namespace corvie {

namespace {

/// He has left that room once the story is past that event.
struct Stay {
    std::string_view room;
    StoryEvent lastEvent;
};
// The comparison relies on the order of StoryEvent. A room that is not listed never turns him away
// here.
constexpr Stay stays[] = {
    {"rmDHallway", StoryEvent::zoltArrives},     {"rmDSecondMeet", StoryEvent::quizOver},
    {"rmDThreeWays", StoryEvent::guardFought},   {"rmDGeyserPuzzle", StoryEvent::mazeCrossed},
    {"rmDUZoltPuzzle", StoryEvent::trapsBroken}, {"rmDTBegin", StoryEvent::gorlathSmoking},
    {"rmDTSpindras", StoryEvent::toTheDiner},
};

} // namespace

void objGorlath::create() {
    global.armor_event = "GorlathHug";
    setMask("sprGorlathDown");
    // This comes before belongsHere() because it may advance the story, and the new event is the
    // one to be judged. In rmDTBegin it turns trapsBroken into gorlathSmoking even on the genocide
    // route, where he is then removed.
    takeHisPlace();
    if (!belongsHere()) return destroy();
    showWalk();
}

bool objGorlath::belongsHere() const {
    if (world().inRoom("rmDTBegin") && global.genocide()) return false;
    return std::ranges::none_of(
        stays, [&](const Stay& stay) { return world().inRoom(stay.room) && global.event > stay.lastEvent; });
}

void objGorlath::takeHisPlace() {
    // Both ends are included, so a single moment is written with the same event twice.
    const auto in = [&](std::string_view room, StoryEvent firstEvent, StoryEvent lastEvent) {
        return world().inRoom(room) && global.event >= firstEvent && global.event <= lastEvent;
    };
    if (in("rmDHallway", StoryEvent::silhouetteFled, StoryEvent::shadowFaded)) {
        dir = Facing::right;
        pose("sprGorlathHug");
        // He is present but unseen until lieInWait() shows him. She has to walk past him to set
        // that off, so he must not be solid.
        alpha = 0;
        solid = false;
    } else if (global.event == StoryEvent::brothersMet ||
               in("rmDUZoltPuzzle", StoryEvent::boatRidden, StoryEvent::boatRidden)) {
        dir = Facing::left;
    } else if (in("rmDThreeWays", StoryEvent::guardFought, StoryEvent::guardFought)) {
        canTalk = true;
    } else if (in("rmDGeyserPuzzle", StoryEvent::guardFought, StoryEvent::maze)) {
        // Entering the room is what moves the story on from guardFought. The range reaches up to
        // maze, so he takes the same place if she comes back during it.
        global.event = StoryEvent::maze;
        dir = Facing::up;
    } else if (in("rmDUZoltPuzzle", StoryEvent::trapsBroken, StoryEvent::trapsBroken)) {
        x = 530;
        canTalk = true;
    } else if (in("rmDTBegin", StoryEvent::trapsBroken, StoryEvent::gorlathSmoking)) {
        global.event = StoryEvent::gorlathSmoking;
        pose("sprGorlathSmoking", 0.1);
    } else if (in("rmDTSpindras", StoryEvent::toTheDiner, StoryEvent::toTheDiner)) {
        dir = Facing::up;
        solid = false; // They walk to the table shoulder to shoulder.
        openDirector();
    }
}

void objGorlath::step() {
    // Kept from before the base step, so that while overall is set the diner's depth survives
    // whatever that step does to it.
    const double sceneDepth = depth;
    TalkingActor::step();
    finishPose();
    if (objMainChar* heroine = player()) {
        if (world().inRoom("rmDHallway") && global.event == StoryEvent::shadowFaded) lieInWait(*heroine);
        if (world().inRoom("rmDTBegin")) waitInTown(*heroine);
    }
    depth = overall ? sceneDepth : -y;

    // He does not stay to give advice to someone whom he has just watched kill.
    if (world().inRoom("rmDThreeWays") && world().exists("objPixelDeath")) {
        // The event moves past his last one for this room, so stays keeps him out when she
        // returns. The geyser room still accepts maze and places him there.
        global.event = StoryEvent::maze;
        destroy();
    }
}

void objGorlath::finishPose() {
    // Acts once the frame has run past 3. The hug is then held still, which lets drawBlood() set
    // ribsOut without the animation moving on. The step out of the shadow ends by handing him back
    // to his default pictures, facing right.
    if (!above(frame, 3)) return;
    if (shows("sprGorlathHug")) frameSpeed = 0;
    if (shows("sprGorlathOuttaShadow")) {
        frameSpeed = 0;
        dir = Facing::right;
        defaultt = true;
    }
}

void objGorlath::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case speak: openDirector(); break;
        // drawBlood() sets this same timer again, so the wounds repeat until something cancels it.
        case wound: drawBlood(); break;
        case steady: shake = false; break;
        case linger:
            // He has to stand before he can be talked to; both happen on the same step.
            stand(Facing::down);
            canTalk = true;
            break;
        case clock: staging_.play(); break;
    }
}

void objGorlath::draw(Painter& painter) {
    TalkingActor::draw(painter);
    // The bandage is part of the hug's picture already.
    if (shows("sprGorlathHug") && global.armor != "Bandage")
        drawArmor(world(), painter, "GorlathHug", frame, position(), alpha);
}

void registerGorlath(ObjectTypes& types) {
    types.add<objGorlath>("objGorlath", obstacle("sprGorlathDown"));
    types.add<objGorlathRunAway>("objGorlathRunAway", animated("sprGorlathRun", 0.2));
    types.add<objGorlathShadow>("objGorlathShadow", still("sprGorlathShadow"));
}

} // namespace corvie
