#include "state/LevelTable.h"

#include "state/GlobalState.h"

namespace corvie {
namespace {

/// From LV 1 on, the experience that reaches the next level.
constexpr std::array<int, highestLevel> experienceNeeded = {
    10, 30, 70, 120, 200, 300, 500, 800, 1200, 1700, 2500, 3500, 5000, 7000, 10000, 15000, 25000, 50000, 99999, 999999};

} // namespace

void applyLevel() {
    if (global.lv < 1 || global.lv > highestLevel) return;
    const int gained = global.lv - 1;
    global.expn = experienceNeeded[gained];
    if (gained == 0) return;
    global.hpMax = global.lv == highestLevel ? 99 : 20 + 4 * gained;
    global.atk = 10 + 2 * gained;
    global.def = 10 + gained / 4;
}

} // namespace corvie
