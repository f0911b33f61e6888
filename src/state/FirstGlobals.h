#pragma once

#include "runtime/Instance.h"
#include "state/GlobalState.h"

namespace corvie {

/// Making one gives everything but the settings its new-game value.
class objFirstGlobals final : public Instance {
    void create() override {
        global.resetProgress();
        global.resetKeepsakes();
    }
};

/// The same for a game that begins under a name already chosen.
class objFirstGlobalsNoName final : public Instance {
    void create() override { global.resetProgress(); }
};

class ObjectTypes;

void registerFirstGlobals(ObjectTypes& types);

} // namespace corvie
