/*
 * Registers the candy bowl as an obstacle drawn with sprCandies.
 */
#include "world/ruins/Candies.h"

#include "runtime/ObjectTypes.h"
#include "world/common/Figures.h"

namespace corvie {

void registerCandies(ObjectTypes& types) {
    types.add<objCandies>("objCandies", obstacle("sprCandies"));
}

} // namespace corvie
