#pragma once

#include "runtime/Timetable.h"
#include "state/InteractTrigger.h"
#include "world/common/HeroineDouble.h"

// The ride down the falls, in three rooms. The heroine waits out of sight, and the boats show her in their own frames.

namespace corvie {

/// The little boat at the top, stood on end until she gets in.
class objBoatIntro final : public InteractTrigger {
    enum Timer { fadeOut = 0 };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void interact() override;

    bool boarded_ = false;
};

/// She hops into it.
class objCorvieCarryOnBoat final : public HeroineDouble {
    void create() override;
    void step() override;

    bool seated_ = false;
};

/// A boat with the heroine in it, rocking from side to side.
class LadenBoat : public Instance {
protected:
    void step() override;
    void draw(Painter& painter) override;

    void drawHullAndPassenger(Painter& painter, const Look& look) const;
    void drawHerArmor(Painter& painter) const;
    /// Splinters from between those two heights under its middle.
    void shed(int splinters, double top, double bottom);
    void smash(int splinterBursts);

private:
    int passengerFrame() const { return 1 + steps_ / 10 % 4; }

    int steps_ = 0;
};

/// The boat in the shaft, which she steers round the rocks. It has hit points of its own.
class objBoat final : public LadenBoat {
public:
    int boatHp = 100;
    bool canHurt = true;

private:
    enum Timer {
        leftSpike = 0,
        rightSpike = 1,
        laneSpike = 2,
        recover = 3,
        clock = 4,
    };
    enum class Ride { riding, broken, over };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void collide() override;
    void draw(Painter& painter) override;

    void passSpike(double left, double right, Timer next);
    void bob();
    void steer();
    void takeHit();
    void breakUp();
    void ridingDown();

    Staging<objBoat> staging_{*this, clock};
    Ride ride_ = Ride::riding;
    double restY_ = 0;
    int sinceHit_ = 0;
};

/// The boat at the bottom, for as long as it lasts.
class objBoatFall final : public LadenBoat {
    enum Timer { crash = 0 };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
};

/// A rock that rushes up past the boat.
class PassingSpike : public Instance {
protected:
    void step() override;
};

/// On the walls of the shaft, for the look of speed.
class objSpikeyBack final : public PassingSpike {
    void create() override;
};

/// In the boat's way.
class objSpikeyFront final : public PassingSpike {
    void create() override { vspeed = -8; }
};

/// A splinter. In the shaft everything else is falling faster, so there it flies upward.
class objBoatPart final : public Instance {
    void create() override;
    void step() override;
};

/// The heroine without a boat: the end of her.
class objCorvieFallDown final : public Instance {
    void create() override;
    void step() override;
};

/// The heroine thrown clear by the crash.
class objCorvieFallAfterBoat final : public FlungDouble {
    enum Timer { thrown = 0, getUp = FlungDouble::getUp };

    void create() override;
    void onTimer(int timer) override;
};

class ObjectTypes;

void registerBoat(ObjectTypes& types);

} // namespace corvie
