#pragma once

#include "state/InteractTrigger.h"
#include "world/common/SceneActor.h"

namespace corvie {

/// The muskrat who comes down the waterfall with a swarm behind him, and is eaten in front of the heroine.
class objMusklinBugged final : public SceneActor {
public:
    enum Talk { unheard, farOff, falling, landed, swarmed };

    void fall();
    void seeTheSwarm();
    void die();

    bool dead() const;
    /// Somewhere on his head and shoulders.
    Point wound(double nearestAbove) const;

private:
    enum Timer { land = 0, lieStill = 1, sitUp = 2, bitten = 3, bleed = 4, crumble = 5, finish = 6 };

    void create() override;
    void onTimer(int timer) override;
    void step() override;

    void hitTheRock();
    void turnToDust();
    void endScene();
};

/// One colour of his remains, which turns to dust as it is made.
class objMusklinDeath final : public Instance {
public:
    explicit objMusklinDeath(Colour colour) { blend = colour; }

private:
    void create() override;
};

/// What is left of him. It spreads if it is made while he is there; otherwise it has lain there since.
class objBloodPuddle final : public InteractTrigger {
public:
    objBloodPuddle() : InteractTrigger(Sorting::asPlaced) {}

private:
    void create() override;
    void step() override;
};

/// A burst of blood, all at once.
class objBloodExplosion final : public Instance {
    void create() override;
};

class ObjectTypes;

void registerMusklin(ObjectTypes& types);

} // namespace corvie
