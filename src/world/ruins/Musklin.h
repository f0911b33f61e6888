#pragma once

#include "runtime/Timetable.h"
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
    enum Timer { clock, bleed };

    void create() override;
    void onTimer(int timer) override;
    void step() override;

    void droppingIn();
    void beingEaten();
    void dying();
    void hitTheRock();
    void turnToDust();
    void endScene();

    Staging<objMusklinBugged> staging_{*this, clock};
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
