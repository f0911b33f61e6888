/*
 * Registers the wall type, which blocks the way but is not drawn.
 */
#include "state/Solid.h"

#include "runtime/ObjectTypes.h"

namespace corvie {

void registerSolid(ObjectTypes& types) {
    types.add<objSolid>("objSolid", {.solid = true, .visible = false});
}

} // namespace corvie
