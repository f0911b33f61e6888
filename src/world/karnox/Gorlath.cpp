#include "world/karnox/Gorlath.h"

#include <algorithm>

#include "dialogue/Director.h"
#include "runtime/ObjectTypes.h"
#include "state/ArmorOverlay.h"
#include "world/common/Blood.h"
#include "world/common/Figures.h"

namespace corvie {

namespace {

/// He has left that room once the story is past that event.
struct Stay {
    std::string_view room;
    StoryEvent lastEvent;
};
constexpr Stay stays[] = {
    {"rmDHallway", StoryEvent::zoltArrives},     {"rmDSecondMeet", StoryEvent::quizOver},
    {"rmDThreeWays", StoryEvent::guardFought},   {"rmDGeyserPuzzle", StoryEvent::mazeCrossed},
    {"rmDUZoltPuzzle", StoryEvent::trapsBroken}, {"rmDTBegin", StoryEvent::gorlathSmoking},
    {"rmDTSpindras", StoryEvent::toTheDiner},
};

constexpr double escortSpeed = 6;

} // namespace

void objGorlath::create() {
    global.armor_event = "GorlathHug";
    setMask("sprGorlathDown");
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
    const auto in = [&](std::string_view room, StoryEvent firstEvent, StoryEvent lastEvent) {
        return world().inRoom(room) && global.event >= firstEvent && global.event <= lastEvent;
    };
    if (in("rmDHallway", StoryEvent::silhouetteFled, StoryEvent::shadowFaded)) {
        dir = Facing::right;
        pose("sprGorlathHug");
        alpha = 0;
        solid = false;
    } else if (global.event == StoryEvent::brothersMet ||
               in("rmDUZoltPuzzle", StoryEvent::boatRidden, StoryEvent::boatRidden)) {
        dir = Facing::left;
    } else if (in("rmDThreeWays", StoryEvent::guardFought, StoryEvent::guardFought)) {
        canTalk = true;
    } else if (in("rmDGeyserPuzzle", StoryEvent::guardFought, StoryEvent::maze)) {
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
        global.event = StoryEvent::maze;
        destroy();
    }
}

void objGorlath::lieInWait(objMainChar& heroine) {
    y = heroine.y - 22;
    if (heroine.x < x) alpha = 0;
    if (heroine.x > x) {
        alpha = 1;
        if (heroine.canMove) {
            heroine.x += 6;
            global.dir = Facing::right;
        }
    }
    if (heroine.x <= x + 35) return;

    global.event = StoryEvent::ambushed;
    freezeAndTalk();
    audio().setPitch("sndVanticEngage", 0.4);
    for (int i = 0; i < 3; ++i) audio().play("sndVanticEngage");
}

void objGorlath::finishPose() {
    if (!above(frame, 3)) return;
    if (shows("sprGorlathHug")) frameSpeed = 0;
    if (shows("sprGorlathOuttaShadow")) {
        frameSpeed = 0;
        dir = Facing::right;
        defaultt = true;
    }
}

void objGorlath::waitInTown(const objMainChar& heroine) {
    if (global.event == StoryEvent::gorlathSmoking && heroine.x > x - 80 && !world().exists<objGLOBALDIALOGUE>()) {
        global.event = StoryEvent::townGreeting;
        freezeAndTalk();
    } else if (global.event == StoryEvent::supperOffered && vspeed != 0 && y > heroine.y - 26) {
        stand(Facing::left);
        openDirector();
    }
}

void objGorlath::onTimer(int timer) {
    switch (timer) {
        case speak: openDirector(); break;
        case wound: drawBlood(); break;
        case steady: shake = false; break;
        case linger:
            stand(Facing::down);
            canTalk = true;
            break;
        case leanIn:
            audio().pause("musTheSmoker");
            frame = 1;
            setTimer(speak, 40);
            break;
        default:
            if (objMainChar* heroine = player()) escort(timer, *heroine);
    }
}

void objGorlath::drawBlood() {
    for (int drop = 0; drop < 4; ++drop)
        world().make<objBlood>({x + chance().real(10, 20), y + chance().real(-20, 10)});
    audio().play("sndSoulHurt");
    frame = ribsOut;
    shake = true;
    setTimer(steady, 3);
    setTimer(wound, 15);
}

void objGorlath::escort(int timer, objMainChar& heroine) {
    switch (timer) {
        case turnToTable:
            walk(Facing::left, {-escortSpeed, 0});
            heroine.march(Facing::left, escortSpeed);
            setTimer(reachChair, 10);
            break;
        case reachChair:
            stand(Facing::up);
            setTimer(climbIn, 15);
            break;
        case climbIn:
            walk(Facing::up, {0, -escortSpeed});
            heroine.march(Facing::up, escortSpeed);
            drawOverTheFurniture(heroine, true);
            setTimer(sitDown, 7);
            break;
        case sitDown: sitAtTable(heroine); break;
        case leaveTable:
            walk(Facing::down, {0, escortSpeed});
            heroine.march(Facing::down, escortSpeed);
            audio().resume("musTheSmoker");
            setTimer(letHerGo, 10);
            break;
        case letHerGo:
            heroine.gameplayOnly = true;
            heroine.halt();
            heroine.freeIn(15);
            drawOverTheFurniture(heroine, false);
            break;
        default: break;
    }
}

void objGorlath::sitAtTable(objMainChar& heroine) {
    stand(Facing::left);
    pose("sprGorlathSpindras");
    frame = 0;
    heroine.halt();
    heroine.gameplayOnly = true;
    heroine.moveTo(heroine.position() + Point{-18, -22});
    global.dir = Facing::right;
    global.event = StoryEvent::atTheTable;
    audio().play("sndClick");
    setTimer(speak, 30);
}

void objGorlath::drawOverTheFurniture(objMainChar& heroine, bool over) {
    for (Instance* chair : world().all("objSpindraRestChairLeft")) chair->solid = !over;
    overall = heroine.overall = over;
    if (over) depth = heroine.depth = -999;
}

void objGorlath::draw(Painter& painter) {
    TalkingActor::draw(painter);
    // The bandage is part of the hug's picture already.
    if (shows("sprGorlathHug") && global.armor != "Bandage")
        drawArmor(world(), painter, "GorlathHug", frame, position(), alpha);
}

void objGorlathRunAway::create() {
    if (global.event > StoryEvent::zibJoined) return destroy();
    blend = colours::black;
    hspeed = 8;
    depth = -y;
}

void objGorlathRunAway::step() {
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
        fading_ = true;
    }
    if (fading_) alpha -= 0.1;
    if (below(alpha, 0)) destroy();
}

void registerGorlath(ObjectTypes& types) {
    types.add<objGorlath>("objGorlath", obstacle("sprGorlathDown"));
    types.add<objGorlathRunAway>("objGorlathRunAway", animated("sprGorlathRun", 0.2));
    types.add<objGorlathShadow>("objGorlathShadow", still("sprGorlathShadow"));
}

} // namespace corvie
