#pragma once

#include "state/InteractTrigger.h"

namespace corvie {

/// The two kids behind the October door. Their dance carries them off, spinning, and they are not seen again.
class objSkidAndPump final : public InteractTrigger {
public:
    void dance();
    void droop();

private:
    enum Timer { liftOff };

    void create() override;
    void onTimer(int timer) override;
    void step() override;

    bool dancing_ = false;
    int framesDanced_ = 0;
};

class ObjectTypes;

void registerSkidAndPump(ObjectTypes& types);

} // namespace corvie
