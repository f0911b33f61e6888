#pragma once

#include "runtime/Timetable.h"
#include "state/InteractTrigger.h"
#include "world/common/HeroineDouble.h"

namespace corvie {

/// Gorlath has let go: she slides away from him across the floor, and lies there until his scene removes this.
class objCorvieFallAfterHug final : public HeroineDouble {
    void create() override;
    void step() override;
    void draw(Painter& painter) override { painter.self(*this); }
};

/// Gorlath's way of hiding her: he picks her up and punts her behind the cactus. Then Zolt arrives.
class objCorvieBeingKicked final : public HeroineDouble {
    enum Timer { clock };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    void beingKicked();
    void takeTheBoot();
    void getUp();

    Staging<objCorvieBeingKicked> staging_{*this, clock};
    Point target_;
    std::string facingPose_; ///< of her armour until the kick
};

/// The inconveniently shaped cactus. It turns a somersault when she is kicked into it.
class objISCactus final : public InteractTrigger {
    void create() override { restY_ = y; }
    void step() override;

    double restY_ = 0;
    bool flying_ = false;
};

class ObjectTypes;

void registerHallwayDoubles(ObjectTypes& types);

} // namespace corvie
