#pragma once

#include "runtime/Instance.h"

// What comes before and after the king's battle, in the last room of the basement.

namespace corvie {

void startKingsBattle(World& world);

/// The three answers to the king's "why". The chosen one becomes his `talk`, and the waiting director goes on with it.
class objChoosingDestiny final : public Instance {
    void step() override;
    void draw(Painter& painter) override;

    int pos_ = 0;
};

/// A piece of the jar that he crushes.
class objSoulJarShard final : public Instance {
    void create() override;
    void onTimer(int timer) override;
};

/// The white that swallows the room at the height of his rage, and leads into the battle.
class objBorvalWhiteGeno final : public Instance {
    enum Timer { lastShake, fight, vanish };

    void create() override { setTimer(lastShake, 200); }
    void onTimer(int timer) override;
    void step() override { alp_ += 0.004; }
    void draw(Painter& painter) override;

    double alp_ = 0;
};

/// Made as his battle ends in mercy: the dark lifts on the king holding the heroine, and he begins to speak.
class objDarkAfterBorval final : public Instance {
    enum Timer { lift, speak };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    double alp_ = 1;
};

class ObjectTypes;

void registerConfrontation(ObjectTypes& types);

} // namespace corvie
