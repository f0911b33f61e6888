#pragma once

#include "runtime/Instance.h"

namespace corvie {

/// Lives in every room: keeps the volumes as they are set, toggles fullscreen on F4, and quits on a held Esc.
class objQuitting final : public Instance {
public:
    /// Makes an overlay in place of any that there is.
    static void replace(World& world);

private:
    enum Timer { nextFrame = 0 };

    void create() override;
    void onTimer(int timer) override;
    void onKeys() override;
    void step() override;
    void draw(Painter& painter) override;

    double alp = 0; ///< rises while Esc is held
    int img = 0;
};

class ObjectTypes;

void registerQuitting(ObjectTypes& types);

} // namespace corvie
