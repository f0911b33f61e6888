/*
 * Registers the prop with the marker depth that `create` replaces by -y.
 */
#include "world/common/Prop.h"

#include "runtime/ObjectTypes.h"

namespace corvie {

void registerProp(ObjectTypes& types) {
    types.add<objProp>("objProp", {.scale = 2, .frameSpeed = 0, .depth = objProp::depthByY});
}

} // namespace corvie
