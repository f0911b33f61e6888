/*
 * Registers the blood drop at twice its sprite's size.
 */
#include "world/common/Blood.h"

#include "runtime/ObjectTypes.h"

namespace corvie {

void registerBlood(ObjectTypes& types) {
    types.add<objBlood>("objBlood", {.sprite = "sprBlood", .scale = 2});
}

} // namespace corvie
