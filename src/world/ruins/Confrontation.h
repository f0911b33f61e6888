#pragma once

#include "runtime/Timetable.h"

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
    enum Timer { fade };

    void create() override;
    void onTimer(int timer) override;
};

/// The white that swallows the room at the height of his rage, and leads into the battle.
class objBorvalWhiteGeno final : public Instance {
    enum Timer { clock };

    void create() override { staging_.start(&objBorvalWhiteGeno::whitening); }
    void onTimer(int timer) override;
    void step() override { alp_ += 0.004; }
    void draw(Painter& painter) override;

    void whitening();

    double alp_ = 0;
    Staging<objBorvalWhiteGeno> staging_{*this, clock};
};

/// Made as his battle ends in mercy: the dark lifts on the king holding the heroine, and he begins to speak.
class objDarkAfterBorval final : public Instance {
    enum Timer { clock };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    void lifting();

    double alp_ = 1;
    Staging<objDarkAfterBorval> staging_{*this, clock};
};

class ObjectTypes;

void registerConfrontation(ObjectTypes& types);

} // namespace corvie
