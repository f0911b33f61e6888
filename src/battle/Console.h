#pragma once

#include "runtime/World.h"

namespace corvie {

/// What a battle knows of the developer console. While one exists, the battle shows its counters.
class Console : public Instance {
public:
    /// Any hit that lands kills.
    bool maxDMG = false;
};

} // namespace corvie
