#pragma once

#include "battle/EnemyBody.h"
#include "enemies/Sway.h"

namespace corvie {

constexpr const char* duelRoom = "rmDTZoltBattle";
constexpr const char* duelMusic = "musNeckwreck";

/// Zolt as he stands in the duel. He sidesteps every slash.
class objZoltFight final : public EnemyBody {
public:
    /// The frames of his sprite that follow the four parts of his body.
    enum class Face { grinning = 4, grim, eager, proud, hungry, puzzled, vengeful };

    Face headIm = Face::grinning;
    bool aiming = false;

    /// He slides to the right, slowing from the frame of the slash on.
    void sidestep() {
        hspeed = 15;
        slide();
    }
    /// His gun goes off: the hand trembles, and a second later he lowers it.
    void fire();

private:
    enum Timer { lowerGun = 0, steadyHand = 1 };
    enum Part { legs, swingingArm, trunk, aimingArm };

    void start() override;
    void onTimer(int timer) override;
    void idle() override;
    void draw(Painter& painter) override;
    void swagger();
    void slide();

    int age_ = 0;
    Point bodyOffset_;
    Point headOffset_;
    Point tremble_;
    double ang_ = 0;
    Swing swing_{.push = 0.1, .topSpeed = 0.25, .reach = 5};
};

/// Gorlath, a shadow in the storm behind his brother. After each sidestep he hauls him back to his mark.
class objGorlathFight final : public EnemyBody {
public:
    void windUp();
    /// After the damage: he breathes again, his head now in step with his body.
    void relax();

    Point bodyOffset() const { return bodyOffset_; }
    Point headOffset() const { return headOffset_; }

private:
    enum Timer { shove = 0 };
    enum class Animation { breathing, windingUp, shoving };

    void start() override;
    void onTimer(int timer) override;
    void idle() override;
    void draw(Painter& painter) override;
    void play(Animation animation);

    Animation animation_ = Animation::breathing;
    int age_ = 0;     ///< of the animation
    int headLag_ = 5; ///< frames by which his head follows his breath
    int bodyIm_ = 0;
    Point bodyOffset_;
    Point headOffset_;
    bool cigar_ = true;
    double cigarGlow_ = 0;
};

/// The sandstorms and the flash of Zolt's gun come with the two of them.
void addBrothers(ObjectTypes& types);

} // namespace corvie
