#pragma once

#include "runtime/Timetable.h"
#include "state/Hazard.h"
#include "world/common/SceneActor.h"

namespace corvie {

/// Zolt's ultimate puzzle: forty seconds of bones and lasers, after which it breaks down.
class objSollowbotMachine final : public SceneActor {
public:
    void switchOn();
    void slideAway() { hspeed = -10; }

    bool running() const { return timerLeft(breakDown) > 0; }

private:
    enum Timer {
        strayBone = 0,
        laser = 1,
        breakDown = 2,
        smoke = 3,
        clock = 4,
        aimedBone = 11,
    };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    void fail();
    void brokenDown();
    void walkHerUp(objMainChar& heroine);

    Staging<objSollowbotMachine> staging_{*this, clock};

    double glow_ = 0;
    bool recoiling_ = false;
};

/// A red mark on the floor, and then a bone out of it.
class objBoneAttackOW final : public Hazard {
public:
    objBoneAttackOW() : Hazard(harms::bone) {}

    bool armed(const objMainChar& /*player*/) const override { return climb_ != 0; }

private:
    enum Timer { rise = 0, sink = 1 };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    double height_ = 0;
    double climb_ = 0;
};

/// An emitter that flies to the west wall and sweeps the room from there.
class objLaserKarnox final : public Instance {
    enum Timer { fire = 0 };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
};

/// Its beam, which only burns what stands still.
class objLaserLaserKarnox final : public Hazard {
public:
    objLaserLaserKarnox() : Hazard(harms::laser) {}

    Handle<objLaserKarnox> emitter;

    bool armed(const objMainChar& player) const override { return player.speed() == 0; }

private:
    void create() override;
    void step() override;

    double flicker_ = -0.05;
};

class objSollowbotSmoke final : public Instance {
    void create() override;
    void step() override;
};

class ObjectTypes;

void registerTrapMachine(ObjectTypes& types);

} // namespace corvie
