#pragma once

#include "battle/EnemyBody.h"
#include "enemies/Sway.h"

namespace corvie {

constexpr Colour borvalTint{255, 64, 64};

/// The king in battle, put together from the frames of `sprBorvalBattle`. At 0 HP he hands over to his death scene.
class objBorvalFight final : public EnemyBody {
public:
    enum Head { stern = 0, troubled = 9, weeping = 10, possessed = 15 };
    enum class Axe { lowered, raised, swinging, struck };

    Head headim = stern;
    Axe handim = Axe::lowered;

private:
    enum Timer { rest = 0 };

    void start() override;
    void idle() override;
    void draw(Painter& painter) override;

    void bob();
    void drawKing(Painter& painter) const;
    void drawPossessed(Painter& painter) const;
    void drawPart(Painter& painter, int part, double sink = 0, double turn = 0, double side = 1) const;

    double yy_ = 0;
    double sinking_ = 0.2;
    double fireIm_ = 0;
    Sway fireYScale_{.value = 1, .pace = 0.0025, .low = 0.75, .high = 1.25};
};

void addBorvalAttacks(ObjectTypes& types);
void addBorvalDeath(ObjectTypes& types);

} // namespace corvie
