#pragma once

#include "runtime/Instance.h"

namespace corvie {

/// Furniture and scenery without behaviour. The room gives it its sprite, and may give it a depth.
class objProp final : public Instance {
public:
    /// No room asks for this depth, so it means that none was given.
    static constexpr double depthByY = HUGE_VAL;

private:
    void create() override {
        if (depth == depthByY) depth = -y;
    }
};

} // namespace corvie
