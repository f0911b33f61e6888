/*
 * Builds the list of game states in which bouts can begin. Each row of the table gives a room, a
 * spawn point, a story event and some gold, and startAt() derives the rest of the state from the
 * event and the route. The battle starts reuse two of those rows and add an enemy. The comparisons
 * rely on StoryEvent values that ascend with the story, so a new event has to go in at its proper
 * place.
 */
#include "monkey/Starts.h"

#include <algorithm>
#include <string_view>

#include "battle/Enemy.h"
#include "runtime/Math.h"

namespace corvie {
namespace {

/// Where she may stand at that step of the story, and what she has picked up by then.
constexpr struct Milestone {
    const char* room;
    Point spawn;
    StoryEvent event;
    int gold;
} milestones[] = {
    {"rmRRHBegin", {300, 181}, StoryEvent::asleep, 0},
    {"rmRRHEntrance", {320, 840}, StoryEvent::zibMet, 10},
    {"rmRRHSavePoint2", {80, 320}, StoryEvent::thrownOverSpikes, 50},
    {"rmRRHTown2", {80, 320}, StoryEvent::thrownOverSpikes, 50},
    {"rmRRHLankrig", {240, 400}, StoryEvent::thrownOverSpikes, 50},
    {"rmRRHWaterfall", {80, 360}, StoryEvent::thrownOverSpikes, 50},
    {"rmRRHBorvalHome", {80, 840}, StoryEvent::zibExplained, 60},
    {"rmRRHBMBorval", {80, 760}, StoryEvent::zibLeadsThrough, 80},
    {"rmRRHLast", {320, 720}, StoryEvent::kingGone, 90},
    {"rmDIntro", {120, 240}, StoryEvent::zibJoined, 95},
    {"rmDSavePoint", {80, 280}, StoryEvent::brothersMet, 135},
    {"rmDHoundel", {80, 280}, StoryEvent::quizOver, 160},
    {"rmDGeyserPuzzle", {80, 280}, StoryEvent::maze, 180},
    {"rmDUndergroundEntrance", {80, 280}, StoryEvent::hotDogStand, 200},
    {"rmDUZoltPuzzle", {80, 720}, StoryEvent::boatRidden, 205},
    {"rmDTBegin", {80, 320}, StoryEvent::trapsBroken, 215},
    {"rmDTBegin", {1120, 275}, StoryEvent::duelCalled, 270},
    {"rmDTZoltBattle", {1206, 320}, StoryEvent::duelCalled, 270},
};

/// The first monsters roam once the king has left her to herself.
constexpr StoryEvent firstMonstersMet = StoryEvent::thrownOverSpikes;
/// Whoever comes this far has found the keys of the house.
constexpr StoryEvent houseSearched = StoryEvent::zibLeadsThrough;

/// The first milestone in that room.
const Milestone& milestoneIn(std::string_view room) {
    // The result is used without a check, so the room has to be in the table. For rmDTBegin, which
    // has two rows, this gives the one with 215 gold.
    return *std::ranges::find_if(milestones, [&](const Milestone& milestone) { return milestone.room == room; });
}

Start startAt(const Milestone& milestone, Route route) {
    GlobalState state;
    state.name = "Wren";
    state.fx = milestone.spawn.x;
    state.fy = milestone.spawn.y;
    state.event = milestone.event;
    state.route = route;
    // The event itself already counts: rmDIntro, at zibJoined, is in area 2.
    state.area = state.event >= StoryEvent::zibJoined ? 2 : 1;
    state.borvalKey = state.basementKey = state.event >= houseSearched;
    state.g = milestone.gold;
    // Off the pacifist route this turns false from zibJoined on, so a neutral start in rmDIntro
    // has it false and one in rmRRHLast has it true. A pacifist start keeps the default.
    if (route != Route::pacifist) state.borvalAlive = state.event < StoryEvent::zibJoined;
    if (route == Route::genocide) {
        state.lv = 6;
        // Area 1 is empty in every genocide start, even the early ones, but area 2 only from
        // trapsBroken on, as in rmDTBegin.
        state.area1monsters = 0;
        if (state.event >= StoryEvent::trapsBroken) state.area2monsters = 0;
    }
    return {milestone.room, state};
}

} // namespace

std::vector<Start> knownStarts() {
    std::vector<Start> starts;
    for (const Milestone& milestone : milestones) {
        for (const Route route : {Route::pacifist, Route::neutral, Route::genocide}) {
            // Before there are monsters to meet, one start is enough for all routes.
            // rmRRHSavePoint2, at that very event, already gives three.
            if (route == Route::pacifist || milestone.event >= firstMonstersMet) {
                starts.push_back(startAt(milestone, route));
            }
        }
    }
    // Random battles start from a save point of their area.
    const Milestone& ruins = milestoneIn("rmRRHSavePoint2");
    const Milestone& desert = milestoneIn("rmDSavePoint");
    const auto battle = [&](const Milestone& where, int enemy) {
        // The reference holds only until the vector grows again, so it must not outlive this call.
        Start& start = starts.emplace_back(startAt(where, Route::pacifist));
        start.state.enemyIndex = enemy;
        start.inBattle = true;
    };
    using namespace enemy;
    // The index nobody is also started as a battle, with inBattle set like the rest.
    for (const int index : {nobody, pondrel, lumibug, eyvo, jellopod, crevik}) battle(ruins, index);
    for (const int index : {pellu, glaciowing}) battle(desert, index);
    return starts;
}

} // namespace corvie
