#pragma once

#include "runtime/Instance.h"

namespace corvie {

/// Draws the overworld menu. The heroine keeps its state and reads its keys.
class objMenu final : public Instance {
    void draw(Painter& painter) override;
};

class ObjectTypes;

void registerMenu(ObjectTypes& types);

} // namespace corvie
