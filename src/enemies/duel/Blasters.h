#pragma once

#include "runtime/ObjectTypes.h"

namespace corvie {

/// Zolt's bone revolvers, their poison beam and the barrage of them. They are made by name: `objTBLeftWide`.
void addBlasters(ObjectTypes& types);

} // namespace corvie
