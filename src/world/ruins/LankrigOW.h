#pragma once

#include "runtime/Timetable.h"
#include "world/common/SceneActor.h"

namespace corvie {

/// The ghost at the far end of the wash-house. It muses on death as the heroine comes nearer, then charges at her.
class objLankrigOW final : public SceneActor {
public:
    enum Talk { unaware, greeting, musing, wondering, deciding, spared, beaten };
    enum Frame { brooding, thinking, grinning, billowing, charging, spent };

    /// Trembles, puts out the light, and charges.
    void windUp();
    /// For the end of its battle: puts the two of them back near the door, and has it say its farewell.
    void endBattle(Talk outcome);
    void fadeAway() { setTimer(fade, 1); }

private:
    enum Timer { clock, fade };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void collide() override;
    void draw(Painter& painter) override;

    void windingUp();
    void startCharge();

    bool dark_ = false;
    Staging<objLankrigOW> staging_{*this, clock};
};

class ObjectTypes;

void registerLankrigOW(ObjectTypes& types);

} // namespace corvie
