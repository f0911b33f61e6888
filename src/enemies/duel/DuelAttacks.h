#pragma once

#include "runtime/ObjectTypes.h"

namespace corvie {

/// The line of the duel's first turn that follows the sign and the gates.
constexpr int lineAfterSundown = 7;

/// `objZoltAttacks`, which plays the timetable of the fight's `turn`, and its variant `objSundownSpecial`.
void addDuelAttacks(ObjectTypes& types);

} // namespace corvie
