#pragma once

#include "state/InteractTrigger.h"

namespace corvie {

/// Houndel's sentry box. He cowers at the bottom of it until she is safely past, and only then challenges her.
class objDogstand final : public InteractTrigger {
public:
    /// Set by the end of any battle in this room.
    enum Timer { afterBattle = 0 };

    void takeFright() { face_ = frightened; }
    void tremble() { trembling_ = true; }
    void duck() { up_ = false; }

private:
    enum Frame { front, back, listening, frightened };
    static constexpr double hidden = 36;

    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    void challenge();

    double sunk_ = hidden;
    bool up_ = false;
    Frame face_ = listening;
    bool trembling_ = false;
    int trembleSteps_ = 0;
    Point jitter_;
};

class ObjectTypes;

void registerGuardStand(ObjectTypes& types);

} // namespace corvie
