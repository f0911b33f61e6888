/*
 * Registers the training dummy as an obstacle drawn with sprDummyOW.
 */
#include "world/ruins/DummyOW.h"

#include "runtime/ObjectTypes.h"
#include "world/common/Figures.h"

namespace corvie {

void registerDummyOW(ObjectTypes& types) {
    types.add<objDummyOW>("objDummyOW", obstacle("sprDummyOW"));
}

} // namespace corvie
