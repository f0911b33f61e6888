#pragma once

#include <optional>

#include "battle/EnemyBody.h"
#include "runtime/Timeline.h"

namespace corvie {

/// Zolt out of costume, in the KARMA fight. He conducts his attacks with one arm.
class objZoltBattleImg final : public EnemyBody {
public:
    /// The frames of his sprite.
    enum Body { resting, armHigh, armLevel, armLow, armBent, armOut };
    enum Head { calm = armOut + 1, cold, blazing }; ///< a second blazing frame follows
    /// Each starts with the timer of its number.
    enum Gesture { armDown, armUp, armRight, armLeft };
    enum class Sway { left, right, none };

    /// One moment of a gesture. What it leaves empty stays as it is.
    struct Pose {
        Body body;
        std::optional<double> by;
        std::optional<double> bx;
        std::optional<double> hips;
    };

    Head hi = calm;
    bool flashing = false;
    Sway move = Sway::none;

    void perform(Gesture gesture) { setTimer(gesture, 1); }
    void rest() { strike({.body = resting, .by = 0}); }
    void sidestep();

private:
    enum Timer { gestureDown = armDown, gestureUp = armUp, gestureRight = armRight, gestureLeft = armLeft, comeBack };
    enum class Dodge { standing, leaving, returning };

    void start() override { shake = Shake::ignore; }
    void onTimer(int timer) override;
    void idle() override;
    void draw(Painter& painter) override;
    void strike(const Pose& pose);
    void sway();
    void slide();

    Timeline<Pose> gesture_;
    Body bi_ = resting;
    Point offset_;
    double hips_ = 0; ///< how far the top of his legs leans to the right
    double swayStep_ = 0.8;
    bool flashed_ = false;
    Dodge dodge_ = Dodge::standing;
};

} // namespace corvie
