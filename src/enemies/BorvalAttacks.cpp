// The king's five attacks: a wheel of fire, fists, the axe, closing crosses and geysers.

#include <array>

#include "battle/Bullet.h"
#include "enemies/Borval.h"
#include "state/GlobalState.h"

namespace corvie {
namespace {

/// Every attack is fiercer on the Genocide route.
template <class T>
T byRoute(T usual, T genocide) {
    return global.genocide() ? genocide : usual;
}

/// A flame that burns for so many frames, and then fades.
class Flame : public Bullet {
protected:
    void burnFor(int frames) { setTimer(dieDown, frames); }

private:
    enum Timer { dieDown = 0 };

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case dieDown:
                fade(-0.1);
                setTimer(dieDown, 1);
                break;
        }
    }
};

/// Closes on the middle of the box, ever more slowly.
class objBorvalFireCenter final : public Flame {
    void create() override {
        moveToward(boxCentre(), 3);
        burnFor(80);
    }

    void step() override { easeToward(boxCentre(), 1.0 / 30); }
};

/// Runs round the box unseen, dropping flames. Slow, it lays a spiral; fast, its drops line up in turning spokes.
class objCircleBorvalFire final : public AttackObject {
    enum Timer { drop = 0, setOff = 2 };

    void create() override {
        moveTo(boxCentre() - Point{0, 130});
        vel_ = chance().pick({15, -15, 100, -100}) * byRoute(1, 2);
        setTimer(setOff, 2);
        setTimer(drop, chance().whole(5, 15));
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case drop:
                world().make<objBorvalFireCenter>(position());
                setTimer(drop, 2);
                break;
            case setOff: break; // it only has to run out
        }
    }

    void step() override {
        if (timerLeft(setOff) == 0) orbit(boxCentre(), vel_);
    }

    double vel_ = 0;
};

class objBorvalAttack1 final : public AttackObject {
    enum Timer { light = 0 };

    void create() override { setTimer(light, 2); }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case light:
                world().make<objCircleBorvalFire>(position());
                destroy();
                break;
        }
    }
};

/// Appears beside the box as an open hand, clenches, and punches across it.
class objBorvalFireFist final : public Bullet {
    enum Timer { windUp = 0, callNext = 1, fadeOut = 2 };
    static constexpr double clenched = 5; ///< the first of the frames that loop in flight

    void create() override {
        alpha = 0;
        setScale(byRoute(1.5, 2.0));
        angle = chance().pick({0, 90, 180, 270});
        moveTo(abreastOfSoul(angle, 130));
        setTimer(windUp, 10);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case windUp: frameSpeed = byRoute(0.2, 0.5); return setTimer(callNext, byRoute(15, 7));
            case callNext: world().make<objBorvalFireFist>(position()); return setTimer(fadeOut, 40);
            case fadeOut: spent_ = true;
        }
    }

    void step() override {
        fade(spent_ ? -0.1 : 0.1);
        if (below(frame, clenched) || speed() > 0) return;
        setMotion(angle, byRoute(9, 12));
        audio().play("sndThrow");
    }

    void onAnimationEnd() override { frame = clenched; }

    bool spent_ = false;
};

/// Marks one half of the box on its first frame, and cuts through it on the others.
class objBorvalAxeSlash final : public Bullet {
    void create() override {
        audio().play("sndWarning");
        xscale = chance().pick({-1, 1});
    }

    bool armed() const override { return !below(frame, 1); }
    void onAnimationEnd() override { destroy(); }
};

class objBorvalAttack2 final : public AttackObject {
    enum Timer { raise = 0, swing = 1, strike = 2 };
    using Axe = objBorvalFight::Axe;

    void create() override { setTimer(raise, 5); }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case raise:
                pose(Axe::raised);
                world().make<objBorvalAxeSlash>(boxCentre());
                return setTimer(swing, 20);
            case swing:
                pose(Axe::swinging);
                for (auto* slash : world().all<objBorvalAxeSlash>()) slash->frameSpeed = 0.4;
                audio().play("sndSlash");
                audio().play("sndMonsterHurt");
                return setTimer(strike, 3);
            case strike: pose(Axe::struck); setTimer(raise, byRoute(15, 5));
        }
    }

    void pose(Axe axe) {
        if (auto* king = world().first<objBorvalFight>()) king->handim = axe;
    }
};

/// Four great flames at a time, from one of four sets of places.
class objBorvalAttack3 final : public AttackObject {
    enum Timer { volley = 0 };
    static constexpr std::array<Point, 4> patterns[] = {
        {{{0, -130}, {0, 130}, {130, 0}, {-130, 0}}},
        {{{-130, -130}, {130, 130}, {130, -130}, {-130, 130}}},
        {{{-80, -130}, {150, 130}, {150, -130}, {-80, 130}}},
        {{{-30, -130}, {200, 130}, {200, -130}, {-30, 130}}},
    };

    void create() override { setTimer(volley, byRoute(30, 10)); }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case volley:
                for (const Point place : chance().pickFrom(patterns, "volley patterns")) {
                    world().make("objBorvalFireCenterBig", boxCentre() + place);
                }
                setTimer(volley, byRoute(30, 10));
                break;
        }
    }
};

class objBorvalFireJump final : public Flame {
    void create() override {
        vspeed = global.genocide() ? chance().real(-20, -15) : chance().real(-12, -10);
        hspeed = chance().real(-1, 1) * byRoute(0.2, 6.0);
        gravity = 0.4;
        audio().play("sndClick");
        burnFor(45);
    }
};

/// A geyser under the box: swells, and then spits flames until it has spent itself.
class objBorvalFireMaker final : public AttackObject {
    enum Timer { erupt = 0, spit = 1, callNext = 2 };

    void create() override {
        setScale(0);
        moveTo(boxCentre() + Point{chance().real(-90, 90), 100});
        setTimer(erupt, 20);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case erupt: setTimer(spit, 1); return setTimer(callNext, 60);
            case spit: world().make<objBorvalFireJump>(position()); return setTimer(spit, byRoute(5, 2));
            case callNext: world().make<objBorvalFireMaker>(position());
        }
    }

    void step() override {
        setScale(xscale + (timerLeft(erupt) > 0 ? 0.1 : -0.02));
        if (below(xscale, 0)) destroy();
    }
};

} // namespace

void addBorvalAttacks(ObjectTypes& types) {
    types.add<objBorvalAttack1>("objBorvalAttack1");
    types.add<objCircleBorvalFire>("objCircleBorvalFire");
    types.add<objBorvalFireCenter>("objBorvalFireCenter", bulletData("sprBorvalFire", 0.2));
    types.add<objBorvalFireCenter>("objBorvalFireCenterBig", bulletData("sprBorvalFire", 0.2, 2));
    types.add<objBorvalFireFist>("objBorvalFireFist", bulletData("sprBorvalFireFist", 0));
    types.add<objBorvalAttack2>("objBorvalAttack2");
    types.add<objBorvalAxeSlash>("objBorvalAxeSlash", bulletData("sprBorvalAxeSlash", 0));
    types.add<objBorvalAttack3>("objBorvalAttack3");
    types.add<objBorvalFireMaker>("objBorvalFireMaker", bulletData("sprBorvalFireBig", 0.2));
    types.add<objBorvalFireJump>("objBorvalFireJump", bulletData("sprBorvalFire", 0.2));
}

} // namespace corvie
