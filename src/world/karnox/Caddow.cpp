/*
 * Registers objCaddow under its name, starting with the sprite sprCaddowDown.
 */
#include "world/karnox/Caddow.h"

#include "runtime/ObjectTypes.h"
#include "world/common/Prop.h"

namespace corvie {

void registerCaddow(ObjectTypes& types) {
    types.add<objCaddow>("objCaddow", fixture("sprCaddowDown"));
}

} // namespace corvie
