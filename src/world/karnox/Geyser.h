#pragma once

#include "state/Hazard.h"

namespace corvie {

/// Rests for three seconds and spouts for four. All the geysers of a room keep time.
class objGeyser final : public Hazard {
public:
    objGeyser() : Hazard(harms::geyser) {}

    /// The column's vertical scale, 0 to 8.
    double height = 0;

    bool armed(const objMainChar& /*player*/) const override { return above(height, 0.4); }

private:
    enum Timer { erupt = 0, subside = 1 };
    enum class Flow { rising, sagging, collapsing };

    void create() override { setTimer(erupt, 90); }
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    void drawRim(Painter& painter, int half) const;

    Flow flow_ = Flow::sagging;
    double columnFrame_ = 2;
    double crownFrame_ = 6;
};

class ObjectTypes;

void registerGeyser(ObjectTypes& types);

} // namespace corvie
