/*
 * Registers the two new-game resets, which do their work on being created.
 */
#include "state/FirstGlobals.h"

#include "runtime/ObjectTypes.h"

namespace corvie {

void registerFirstGlobals(ObjectTypes& types) {
    types.add<objFirstGlobals>("objFirstGlobals");
    types.add<objFirstGlobalsNoName>("objFirstGlobalsNoName");
}

} // namespace corvie
