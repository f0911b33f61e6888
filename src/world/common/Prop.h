#pragma once

#include <string>

#include "runtime/Instance.h"
#include "world/common/Figures.h"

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

/// An obstacle that sorts by its feet, as a prop without a depth does.
inline ObjectData fixture(std::string sprite, double frameSpeed = 0) {
    ObjectData data = obstacle(std::move(sprite), frameSpeed);
    data.depth = objProp::depthByY;
    return data;
}

void registerProp(ObjectTypes& types);

} // namespace corvie
