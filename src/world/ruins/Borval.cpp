/*
 * Places the king in his rooms and lets him react to the heroine. create() looks up the room in a
 * table to see whether the story still has him there, and takePlace() makes the room's special
 * settings. From then on step() compares her position with his and either opens a talk or sends
 * him walking on, with canDo and global.event deciding what is due. Timers handle his fading,
 * pauses and staged scenes.
 */
#include "world/ruins/Borval.h"

#include <algorithm>

#include "runtime/ObjectTypes.h"
#include "state/ArmorOverlay.h"
#include "state/FloorPieces.h"
#include "world/common/Figures.h"

namespace corvie {
namespace {

/// A room in which the king appears, the stretch of the story for which he is there, and how he stands.
struct Station {
    std::string_view room;
    StoryEvent firstEvent;
    StoryEvent lastEvent;
    Facing facing;
};

// Both ends of a stretch count. At the entrance they are the same event, so he is there during
// that one alone. The comparison relies on the order in which StoryEvent lists its values.
constexpr Station stations[] = {
    {"rmRRHEntrance", StoryEvent::kingAtTheTree, StoryEvent::kingAtTheTree, Facing::down},
    {"rmRRHRandomRoom1", StoryEvent::asleep, StoryEvent::puzzlesExplained, Facing::right},
    {"rmRRHDummy", StoryEvent::asleep, StoryEvent::dummyLesson, Facing::down},
    {"rmRRHSpikeWay", StoryEvent::asleep, StoryEvent::dummyFought, Facing::right},
    {"rmRRHBorvalHome", StoryEvent::asleep, StoryEvent::zibExplained, Facing::up},
    {"rmRRHAHMainRoom", StoryEvent::asleep, StoryEvent::welcomedHome, Facing::down},
    {"rmRRHAHKitchen", StoryEvent::asleep, StoryEvent::houseOpen, Facing::up},
    {"rmRRHBMEntrance", StoryEvent::asleep, StoryEvent::kingFaced, Facing::down},
    {"rmRRHBMMaze", StoryEvent::asleep, StoryEvent::zibLeadsThrough, Facing::down},
    {"rmRRHBMBorval", StoryEvent::asleep, StoryEvent::kingFaced, Facing::up},
};

constexpr double besideTheDummy = 800;

} // namespace

void objBorval::create() {
    const auto* station = std::ranges::find(stations, world().room().name, &Station::room);
    // In a room that is not in the table he stays, whatever the event, and keeps the direction he
    // has.
    if (station != std::end(stations)) {
        dir = station->facing;
        if (global.event < station->firstEvent || global.event > station->lastEvent) destroy();
    }
    takePlace();
    showWalk();
}

void objBorval::takePlace() {
    if (world().inRoom("rmRRHRandomRoom1")) {
        // This is his second place in the hall. Being below 600, it makes watchPuzzleHall() lead
        // her on instead of explaining again.
        if (global.event == StoryEvent::puzzlesExplained) x = 280;
    } else if (world().inRoom("rmRRHDummy")) {
        if (global.event == StoryEvent::lessonPromised || global.event == StoryEvent::dummyLesson) x = besideTheDummy;
    } else if (world().inRoom("rmRRHAHMainRoom")) {
        // The talk opens from the timer one step later, not while he is still being created.
        setTimer(speak, 1);
    } else if (world().inRoom("rmRRHBMMaze")) {
        pose("sprBorvalAx");
        // He is there but can be neither seen nor bumped into, with the ax picture already set.
        alpha = 0;
        solid = false;
    } else if (world().inRoom("rmRRHBMBorval")) {
        audio().stop("musMinorPanic");
        if (global.genocide()) talk = askingWhy;
        if (global.event == StoryEvent::zibLeadsThrough) global.event = StoryEvent::kingFaced;
    }
}

void objBorval::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case fade:
            alpha -= 0.1;
            // The timer re-arms itself, so he loses a tenth in every step. From full alpha he is
            // gone after about ten, when step() destroys him.
            setTimer(fade, 1);
            break;
        case waitForHer:
            stand(Facing::right);
            canDo = true;
            break;
        case turnEast: walk(Facing::right, {6, 0}); break;
        case speak: openDirector(); break;
        case listenAgain: canDo = true; break;
        case strike: strikeHer(); break;
        case clock: staging_.play(); break;
        case goHome: startForHome(); break;
    }
}

void objBorval::step() {
    showWalk();
    // Leaving here keeps a king who has faded out from starting another talk in the same step.
    if (below(alpha, 0)) return destroy();
    if (const objMainChar* heroine = player()) watch(*heroine);
    if (passion) rage();
    keepPillarsBehind();
}

// Looks for pillars in two strips, 40 pixels wide, that reach 170 below him and 50 above him. One
// depth is given to all pillars in the room, not just to those found.
void objBorval::keepPillarsBehind() {
    const std::vector<Instance*> pillars = world().all("objPillar");
    const auto anyIn = [&](const Box& strip) {
        return std::ranges::any_of(pillars, [&](const Instance* pillar) { return pillar->shape().overlaps(strip); });
    };
    const auto setAll = [&](double depth) {
        for (Instance* pillar : pillars) pillar->depth = depth;
    };
    // A pillar just below or just above him is drawn behind him.
    constexpr double belowHim = -2;
    constexpr double aboveHim = 1;
    if (anyIn({x - 20, y + 2, x + 20, y + 170})) setAll(belowHim);
    // Comes second, so this depth wins when both strips hold a pillar. When neither does, the
    // pillars keep the depth they had.
    if (anyIn({x - 20, y - 50, x + 20, y - 2})) setAll(aboveHim);
}

void objBorval::watch(const objMainChar& heroine) {
    if (world().inRoom("rmRRHEntrance")) {
        // y grows downwards, so this holds once she has come within 120 pixels from below.
        // leadOnNorth() clears canDo and so sends him off just once.
        if (canDo && heroine.y < y + 120) leadOnNorth(StoryEvent::kingLeadsToPuzzles);
    } else if (world().inRoom("rmRRHRandomRoom1")) {
        watchPuzzleHall(heroine);
    } else if (world().inRoom("rmRRHDummy")) {
        watchPracticeYard(heroine);
    } else if (world().inRoom("rmRRHSpikeWay")) {
        // She has to come closer than 80 pixels from the left, and he turns round to her before
        // speaking.
        if (!canDo || global.event != StoryEvent::dummyFought || heroine.x <= x - 80) return;
        global.dir = Facing::right;
        dir = Facing::left;
        freezeAndTalk();
    } else if (world().inRoom("rmRRHBorvalHome")) {
        if (canDo && global.event == StoryEvent::zibExplained && heroine.y < y + 200) freezeAndTalk();
    } else {
        // Takes every room not named above, so a new room outside the basement needs its own
        // branch before this one.
        watchBasement(heroine);
    }
}

void objBorval::watchPuzzleHall(const objMainChar& heroine) {
    // She approaches from the right. With him at 280, nothing happens until her x is below 460.
    if (!canDo || heroine.x >= x + 180) return;
    if (x < 600) return leadOnNorth(StoryEvent::kingLeadsToDummy);
    // Right of 600 he is still at his first place, where the puzzles are explained.
    global.event = StoryEvent::puzzlesExplained;
    freezeAndTalk();
}

void objBorval::watchPracticeYard(const objMainChar& heroine) {
    // He walks right and is stopped in the first step that finds him beyond 800. Standing there,
    // he starts to listen.
    if (global.event == StoryEvent::lessonPromised && x > besideTheDummy) {
        stand(Facing::down);
        canDo = true;
    }
    if (!canDo) return;
    // His place left of 320 is tested first, so there her distance alone counts and not the event.
    if (x < 320) {
        if (heroine.y < y + 160) freezeAndTalk();
    } else if (global.event == StoryEvent::lessonPromised && heroine.x > x - 160) {
        // Set before the talk, this closes the present branch and opens the next, which waits
        // until she is more than 280 pixels past him.
        global.event = StoryEvent::dummyLesson;
        freezeAndTalk();
    } else if (global.event == StoryEvent::dummyLesson && heroine.x > x + 280) {
        freezeAndTalk();
    }
}

void objBorval::leadOnNorth(StoryEvent nextEvent) {
    // He stops listening before he sets off, otherwise the same approach would trigger this again
    // while he walks.
    canDo = false;
    global.event = nextEvent;
    walk(Facing::up, {-4, -5});
}

void objBorval::collide() {
    // Exit markers matter to him only while defaultt is set; without it he walks over them
    // unchanged.
    if (!defaultt || !touching<ExitMarker>()) return;
    stop();
    setTimer(fade, 1);
}

void objBorval::draw(Painter& painter) {
    WalkingActor::draw(painter);
    // The hug's picture includes the heroine, seen from behind.
    if (shows("sprBorvalHug") && global.armor != "Carrot")
        drawArmor(world(), painter, "3", 0, position() + Point{-6, 44}, alpha);
}

void registerBorval(ObjectTypes& types) {
    types.add<objBorval>("objBorval", obstacle("sprBorvalDown"));
}

} // namespace corvie
