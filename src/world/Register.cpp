#include "world/Register.h"

#include "runtime/ObjectTypes.h"
#include "world/common/Prop.h"

namespace corvie {

void registerWorld(ObjectTypes& types) {
    types.add<objProp>("objProp", {.scale = 2, .frameSpeed = 0, .depth = objProp::depthByY});
}

} // namespace corvie
