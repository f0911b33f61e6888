/*
 * Registers one belt class under four names. They share picture, speed and depth; the facing given
 * here sets the way and the turn of the picture.
 */
#include "world/ruins/Conveyor.h"

#include "runtime/ObjectTypes.h"
#include "world/common/Figures.h"

namespace corvie {

void registerConveyor(ObjectTypes& types) {
    const ObjectData belt = animated("sprConveyor", 2, floorDepth);
    types.add<objConveyor>("objConveyorRight", belt, Facing::right);
    types.add<objConveyor>("objConveyorLeft", belt, Facing::left);
    types.add<objConveyor>("objConveyorUp", belt, Facing::up);
    types.add<objConveyor>("objConveyorDown", belt, Facing::down);
}

} // namespace corvie
