#pragma once

#include "runtime/Timetable.h"
#include "state/InteractTrigger.h"

namespace corvie {

/// The cactus on the cliffside, which blows up when it is spoken to.
class objSexyCactus final : public InteractTrigger {
    void create() override;
    void interact() override;
};

/// Its first draft, which is always there and survives its own explosion.
class objSexyCactus_old final : public InteractTrigger {
    void interact() override;
};

class objBOOOOM final : public Instance {
    void create() override;
    void step() override;

    bool tuneStarted_ = false;
};

/// Who was inside: he takes a bow or three and runs for it.
class objMossikQuaxlenreveal final : public Instance {
    enum Timer { clock };

    void create() override;
    void onTimer(int timer) override;

    void peekingOut();
    void pose(double shown, double facing);
    void runOff();
    void finish();

    Staging<objMossikQuaxlenreveal> staging_{*this, clock};
};

class ObjectTypes;

void registerCactusGag(ObjectTypes& types);

} // namespace corvie
