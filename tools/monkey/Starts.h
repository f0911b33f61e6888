#pragma once

#include <string>
#include <vector>

#include "state/GlobalState.h"

namespace corvie {

/// Where a bout begins: in this room, at the state's spawn point.
struct Start {
    std::string room;
    GlobalState state;
    bool inBattle = false; ///< with the state's `enemyIndex`
};

/// A new game; the rooms with a save point, a boss or a long scene, on each route; every random battle.
std::vector<Start> knownStarts();

} // namespace corvie
