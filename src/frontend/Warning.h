#pragma once

#include "runtime/Instance.h"

namespace corvie {

/// The first thing on screen: a content warning that waits for any key.
class objWarningScreen final : public Instance {
    static constexpr double darkest = -3;
    static constexpr double brightest = 6;

    void create() override;
    void step() override;
    void draw(Painter& painter) override;

    double alp = darkest; ///< runs past 0 and 1 at both ends, which makes the pauses
    bool alpMove = false; ///< set once a key is taken
};

class ObjectTypes;

void registerWarning(ObjectTypes& types);

} // namespace corvie
