/*
 * Registers the secret passage and the darkness of the maze.
 */
#include "world/ruins/Concealment.h"

#include "runtime/ObjectTypes.h"
#include "ui/Depths.h"
#include "world/common/Figures.h"

namespace corvie {

void registerConcealment(ObjectTypes& types) {
    types.add<objSecretPassage>("objSecretPassage", still("sprSecretPassage"));
    // One deeper than the HP box, which is therefore drawn over the dark.
    types.add<objDarkness>("objDarkness", {.depth = depths::hpBox + 1});
}

} // namespace corvie
