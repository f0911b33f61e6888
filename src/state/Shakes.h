#pragma once

#include "runtime/Instance.h"

namespace corvie {

/// Makes the whole picture tremble. When shakes overlap, the first to end stills it.
class ScreenShake : public Instance {
protected:
    static constexpr int endless = 0;

    ScreenShake(double pixels, int frames) : pixels_(pixels), frames_(frames) {}

private:
    void create() override;
    enum Timer { end };

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case end: destroy(); break;
        }
    }
    void step() override;
    void onDestroy() override;

    double pixels_;
    int frames_;
};

struct objMinorScreenShake final : ScreenShake {
    objMinorScreenShake() : ScreenShake(1, 5) {}
};

struct objNormalScreenShake final : ScreenShake {
    objNormalScreenShake() : ScreenShake(2, 12) {}
};

/// Runs until it is deactivated.
struct objNormalScreenShakeNeverend final : ScreenShake {
    objNormalScreenShakeNeverend() : ScreenShake(2, endless) {}
};

struct objBigScreenExplosion final : ScreenShake {
    objBigScreenExplosion() : ScreenShake(4, 15) {}
};

class ObjectTypes;

void registerShakes(ObjectTypes& types);

} // namespace corvie
