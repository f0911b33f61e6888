#pragma once

#include "runtime/ObjectTypes.h"

namespace corvie {

void addLankrigAttacks(ObjectTypes& types);

} // namespace corvie
