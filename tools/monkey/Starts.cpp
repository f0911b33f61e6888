#include "monkey/Starts.h"

#include "battle/Enemy.h"
#include "runtime/Math.h"

namespace corvie {
namespace {

constexpr struct Milestone {
    const char* room;
    Point spawn;
    int event;
} milestones[] = {
    {"rmRRHBegin", {300, 181}, 0},      {"rmRRHEntrance", {320, 840}, 2},
    {"rmRRHSavePoint2", {80, 320}, 10}, {"rmRRHTown2", {80, 320}, 10},
    {"rmRRHLankrig", {240, 400}, 10},   {"rmRRHWaterfall", {80, 360}, 10},
    {"rmRRHBorvalHome", {80, 840}, 12}, {"rmRRHBMBorval", {80, 760}, 16},
    {"rmRRHLast", {320, 720}, 18},      {"rmDIntro", {120, 240}, 19},
    {"rmDSavePoint", {80, 280}, 27},    {"rmDHoundel", {80, 280}, 32},
    {"rmDGeyserPuzzle", {80, 280}, 36}, {"rmDUndergroundEntrance", {80, 280}, 40},
    {"rmDUZoltPuzzle", {80, 720}, 41},  {"rmDTBegin", {80, 320}, 43},
    {"rmDTBegin", {1120, 275}, 54},     {"rmDTZoltBattle", {1206, 320}, 54},
};

constexpr int firstMonstersMet = 10;
constexpr int houseSearched = 16;
constexpr int ruinsLeft = 19;
constexpr int townReached = 43;

Start startAt(const Milestone& milestone, Route route) {
    GlobalState state;
    state.name = "Wren";
    state.fx = milestone.spawn.x;
    state.fy = milestone.spawn.y;
    state.event = milestone.event;
    state.route = route;
    state.area = state.event >= ruinsLeft ? 2 : 1;
    state.borvalKey = state.basementKey = state.event >= houseSearched;
    state.g = 5 * state.event;
    if (route != Route::pacifist) state.borvalAlive = state.event < ruinsLeft;
    if (route == Route::genocide) {
        state.lv = 6;
        state.area1monsters = 0;
        if (state.event >= townReached) state.area2monsters = 0;
    }
    return {milestone.room, state};
}

} // namespace

std::vector<Start> knownStarts() {
    std::vector<Start> starts;
    for (const Milestone& milestone : milestones) {
        for (const Route route : {Route::pacifist, Route::neutral, Route::genocide}) {
            if (route == Route::pacifist || milestone.event >= firstMonstersMet) {
                starts.push_back(startAt(milestone, route));
            }
        }
    }
    const Milestone ruins{"rmRRHSavePoint2", {80, 320}, firstMonstersMet};
    const Milestone desert{"rmDSavePoint", {80, 280}, 27};
    const auto battle = [&](const Milestone& where, int enemy) {
        Start& start = starts.emplace_back(startAt(where, Route::pacifist));
        start.state.enemyIndex = enemy;
        start.inBattle = true;
    };
    using namespace enemy;
    for (const int index : {nobody, pondrel, lumibug, eyvo, jellopod, crevik}) battle(ruins, index);
    for (const int index : {pellu, glaciowing}) battle(desert, index);
    return starts;
}

} // namespace corvie
