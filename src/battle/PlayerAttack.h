#pragma once

#include "battle/BattleObject.h"

// FIGHT, in the order in which it happens: target, timing line, slash (with a star or a bite), damage.

namespace corvie {

class objTarget final : public BattleObject {
public:
    void close() { closing_ = true; }

private:
    enum Timer { sendLine = 3 };

    void create() override;
    void onTimer(int timer) override;
    void step() override;

    bool closing_ = false;
};

/// Crosses the target. Only the key on its tag stops it; the nearer the middle, the harder the hit.
class objLineDo final : public BattleObject {
public:
    bool miss = false;

    /// Z, X or C.
    Key key() const { return key_; }
    /// From the middle of the target; negative on the left.
    double offset() const { return x - boxCentre().x; }
    bool centred() const { return std::abs(offset()) < 10; }
    /// What it adds to the damage where it stands.
    int atkly() const;

private:
    void create() override;
    void step() override;
    void draw(Painter& painter) override;
    bool keyPressed() const;
    void halt();

    Key key_ = Key::Z;
    int stoppedFor_ = 0;
};

class objSlash final : public BattleObject {
    enum Timer { bite = 0 };

    void create() override;
    void onTimer(int timer) override;
    void onAnimationEnd() override;
    void draw(Painter& painter) override;
    bool perfect() const;
};

/// The flare of a perfect hit.
class objStar final : public BattleObject {
    void create() override;
    void step() override;
    void onAnimationEnd() override { destroy(); }
    void draw(Painter& painter) override;

    Point spread_;
    Point spreading_{2, 1};
};

/// Past the first area of the Genocide route, Zib joins in every attack.
class objZibBite final : public BattleObject {
    enum Timer { snap = 0, bite = 1, hold = 2, letGo = 3 };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    double gap_ = 40; ///< from the middle to each jaw
    double opening_ = 3;
    double fading_ = 0.1;
};

/// Deals the damage and shows it for two seconds; then the enemy dies or answers.
class objDamage final : public BattleObject {
    enum Timer { decide = 0 };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    bool landed_ = false;
    double height_ = 0;
    double rise_ = 4;
};

class ObjectTypes;

void registerPlayerAttack(ObjectTypes& types);

} // namespace corvie
