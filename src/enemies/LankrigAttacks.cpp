// The ghost's five attacks: doodles, arms, claws, walls of tears, and doodles in waves.

#include <algorithm>

#include "battle/Bullet.h"
#include "enemies/Lankrig.h"

namespace corvie {
namespace {

/// Harmless while it fades in or out.
class GhostlyBullet : public Bullet {
    bool armed() const override { return above(alpha, 0.8); }
};

/// The nearer it comes to the soul, the less of it is seen.
class objLankrigDoodle final : public Bullet {
    void step() override { alpha = std::min(distance(position(), soulPosition()) / 100, 1.0); }
};

class objLankrigAttack1 final : public AttackObject {
    enum Timer { scribble = 0 };

    void create() override { setTimer(scribble, 5); }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case scribble: {
                const double heading = chance().pick({0, 90, 180, 270});
                const Point start = rotated({-100, chance().real(-80, 80)}, heading);
                world().make<objLankrigDoodle>(boxCentre() + start).setMotion(heading, 3);
                setTimer(scribble, 5);
                break;
            }
        }
    }
};

/// Lines up with the soul outside the box, flexes, and shoots across. Unturned, it points down.
class objLankrigArm final : public Bullet {
    enum Timer { flex = 0, shoot = 1, callNext = 2 };

    void create() override {
        alpha = 0;
        angle = chance().pick({0, 90, 180, 270});
        moveTo(abreastOfSoul(heading(), 120));
        setTimer(flex, 15);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case flex:
                audio().play("sndAppear");
                frameSpeed = 1;
                return setTimer(shoot, 5);
            case shoot:
                audio().play("sndThrow");
                holdFrame(0);
                setMotion(heading(), 9);
                return setTimer(callNext, 10);
            case callNext: world().make<objLankrigArm>(position());
        }
    }

    void step() override { fade(0.1); }
    double heading() const { return angle + 270; }
};

/// A splinter of the claws' clap.
class objLankrigParticle final : public GhostlyBullet {
    enum Timer { fadeOut = 0 };

    void create() override {
        outlastsTurn = true;
        frameSpeed = chance().real(0.1, 0.3);
        vspeed = chance().real(-6, 6);
        hspeed = chance().real(-0.5, 0.5);
        setTimer(fadeOut, 20);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case fadeOut:
                fade(-0.1);
                setTimer(fadeOut, 1);
                break;
        }
    }
};

/// One of a pair that claps shut on the place where the soul stood. The left one leads: it brings its twin, the
/// splinters and the next pair.
class Claw final : public GhostlyBullet {
public:
    explicit Claw(bool left) : left_(left) {}

private:
    enum Timer { close = 0, slam = 1, steady = 2, withdraw = 3 };

    void create() override {
        alpha = 0;
        angle = left_ ? 0 : 180;
        moveTo(soulPosition() - polar(200, angle));
        if (left_) world().make("objLankrigClaw2", position());
        setTimer(close, 15);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case close:
                setMotion(angle, 10);
                audio().play("sndThrow");
                return setTimer(slam, 20);
            case slam:
                stop();
                frame = 1;
                audio().play("sndWallSmash");
                for (int splinter = 0; left_ && splinter < 9; ++splinter) world().make<objLankrigParticle>(position());
                return setTimer(steady, 6);
            case steady: return setTimer(withdraw, 10);
            case withdraw:
                spent_ = true;
                if (left_) world().make("objLankrigClaw", position());
        }
    }

    void step() override {
        fade(spent_ ? -0.1 : 0.1);
        tremble_ = timerLeft(steady) > 0 ? ghostlyTremor(chance()) : Point{};
    }

    void draw(Painter& painter) override { painter.sprite(*sprite(), frame, position() + tremble_, lookOf(*this)); }

    bool left_;
    bool spent_ = false;
    Point tremble_;
};

/// Knocks the gap into a new wall of tears. Three tears wide, so that the next gap is always within reach.
class objLankrigDeleteTear final : public AttackObject {
    enum Timer { end = 0 };

    void create() override {
        area = Box{-10, -22, 10, 22};
        setTimer(end, 2);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case end: destroy(); break;
        }
    }
};

/// Draws back to the left, and then falls sideways through the box.
class objLankrigTear final : public Bullet {
    enum Timer { dry = 0, set = 1 };

    void create() override {
        setScale(chance().real(1.9, 2.2));
        alpha = 0;
        hspeed = -4;
        gravity = 0.25;
        gravityDirection = 0;
        setTimer(dry, 60);
        setTimer(set, 3);
    }

    void step() override { fade(timerLeft(dry) > 0 ? 0.1 : -0.1); }

    void collide() override {
        if (timerLeft(set) > 0 && touching<objLankrigDeleteTear>()) destroy();
    }
};

class objLankrigAttack2 final : public AttackObject {
    enum Timer { weep = 0 };

    void create() override { setTimer(weep, 20); }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case weep:
                for (int row = 0; row < 9; ++row)
                    world().make<objLankrigTear>(boxCentre() + Point{-90, -80.0 + 20 * row});
                world().make<objLankrigDeleteTear>(boxCentre() + Point{-90, chance().real(-65, 65)});
                setTimer(weep, 20);
                break;
        }
    }
};

/// One of a mirrored pair that falls on the soul in a widening zig-zag. The first brings its twin and the next pair.
class DoodleWave final : public GhostlyBullet {
public:
    explicit DoodleWave(bool first) : first_(first) {}

private:
    enum Timer { callNext = 0 };

    void create() override {
        alpha = 0;
        moveTo(abreastOfSoul(270, 120));
        xs_ = x;
        gravity = 1;
        gravityDirection = first_ ? 0 : 180;
        if (!first_) return;
        world().make("objLankrigDoodleWave2", position());
        setTimer(callNext, 30);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case callNext: world().make("objLankrigDoodleWave1", position()); break;
        }
    }

    void step() override {
        vspeed = std::min(vspeed + 0.05, 3.0);
        fade(0.1);
        if (std::abs(x - xs_) > gravPoint_) {
            gravityDirection = x > xs_ ? 180 : 0;
            gravPoint_ += 10;
        }
        hspeed = std::clamp(hspeed, -5.0, 5.0);
        if (outsideRoom()) destroy();
    }

    bool first_;
    double xs_ = 0;
    double gravPoint_ = 5; ///< how far from `xs_` it turns
};

} // namespace

void addLankrigAttacks(ObjectTypes& types) {
    types.add<objLankrigAttack1>("objLankrigAttack1");
    types.add<objLankrigDoodle>("objLankrigDoodle", bulletData("sprLankrigDoodle", 0.2));
    types.add<objLankrigArm>("objLankrigArm", bulletData("sprLankrigReach", 0));
    types.add<Claw>("objLankrigClaw", bulletData("sprLankrigClaw", 0), true);
    types.add<Claw>("objLankrigClaw2", bulletData("sprLankrigClaw", 0), false);
    types.add<objLankrigParticle>("objLankrigParticle", bulletData("sprLankrigDoodle", 0, 0.5));
    types.add<objLankrigAttack2>("objLankrigAttack2");
    types.add<objLankrigTear>("objLankrigTear", bulletData("sprLankrigTear", 0));
    types.add<objLankrigDeleteTear>("objLankrigDeleteTear");
    types.add<DoodleWave>("objLankrigDoodleWave1", bulletData("sprLankrigDoodle", 0.2), true);
    types.add<DoodleWave>("objLankrigDoodleWave2", bulletData("sprLankrigDoodle", 0.2), false);
}

} // namespace corvie
