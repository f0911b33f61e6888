/*
 * Registers the double that backs off to the left for three frames, then halts.
 */
#include "world/ruins/CorvieRunaway.h"

#include "runtime/ObjectTypes.h"
#include "world/common/Figures.h"

namespace corvie {

void registerCorvieRunaway(ObjectTypes& types) {
    types.add<objCorvieRunaway>("objCorvieRunaway", still("sprCorvieRunaway"));
}

} // namespace corvie
