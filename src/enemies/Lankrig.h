#pragma once

#include "runtime/Chance.h"
#include "runtime/Math.h"
#include "runtime/ObjectTypes.h"

namespace corvie {

/// How far one of its limbs is off its place in this frame, just after it has struck something.
inline Point ghostlyTremor(Chance& chance) {
    return {chance.pick({-1.0, 1.0}), chance.pick({-1.0, 1.0})};
}

void addLankrigAttacks(ObjectTypes& types);

} // namespace corvie
