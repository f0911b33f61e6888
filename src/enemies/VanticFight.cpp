// The opening of a second style of battle: two actors slide to their places over a black screen, a theme starts, and
// there it stays. It uses nothing of the battle controller, and acts only where a room places its trigger.

#include "battle/BattleObject.h"
#include "enemies/Roster.h"
#include "runtime/Timetable.h"
#include "state/GlobalState.h"
#include "state/MainChar.h"

namespace corvie {
namespace {

/// An actor's after-image.
class objCopyMove final : public Instance {
    void step() override {
        // A copy that starts opaque fades by a tenth a step, so it is gone after about ten steps.
        alpha -= 0.1;
        if (below(alpha, 0)) destroy();
    }
};

class Actor : public Instance {
public:
    explicit Actor(Point place) : place_(place) {}

    void slideToPlace() {
        // Trail and motion both begin in onTimer(), one tick later. There the trail timer rearms
        // itself every 2 ticks, while setOff fixes the course once.
        setTimer(trail, 1);
        setTimer(setOff, 1);
    }

protected:
    void step() override {
        const Point place = view() + place_;
        // At a speed of 18 the actor can jump over its exact place, so touching a circle of radius
        // 5 round it counts as arriving, and moveTo() closes the rest. Clearing the trail timer
        // then ends the copies.
        if (!shape().overlaps(Circle{place, 5})) return;
        moveTo(place);
        stop();
        setTimer(trail, 0);
    }

private:
    enum Timer { trail = 0, setOff = 1 };

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case trail: {
                auto& copy = world().make<objCopyMove>(position());
                // The copy takes the sprite and frame of this moment. Its type is registered with
                // a frame speed of 0, so it holds that pose while it fades.
                copy.setSprite(sprite()->name);
                copy.frame = frame;
                setTimer(trail, 2);
                break;
            }
            case setOff: moveToward(view() + place_, 18); break;
        }
    }

    Point place_; ///< on the screen
};

class objKelvFight final : public Actor {
public:
    objKelvFight() : Actor({100, 240}) {}

private:
    void step() override {
        // The base step ends the slide, so it has to run before the early return below.
        Actor::step();
        if (!shows("sprKelvDIntro") || !above(frame, 10)) return;
        setSprite("sprKelvDIdle");
        frame = 0;
        frameSpeed = 0.2;
    }
};

class objEnemyFight final : public Actor {
public:
    objEnemyFight() : Actor({540, 240}) {}
};

class objVanticFight final : public Instance {
    enum Timer { clock };

    void create() override {
        audio().play("sndFoundEnemy");
        staging_.start(&objVanticFight::squaringUp);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case clock: staging_.play(); break;
        }
    }

    void squaringUp() {
        auto* hero = world().first<objKelvFight>();
        auto* enemy = world().first<objEnemyFight>();
        // The moments below dereference both actors, so the staging ends if either is gone.
        if (!hero || !enemy) return staging_.stop();
        if (staging_.at(30)) {
            hero->setSprite("sprKelvDIntro");
            if (global.enemyIndex == enemy::diamel) enemy->setSprite("sprDiamelIdle");
            hero->slideToPlace();
            enemy->slideToPlace();
        }
        if (staging_.at(45)) {
            hero->frameSpeed = 0.4;
            audio().play("sndVanticEngage");
        }
        if (staging_.at(75)) {
            // From here the staging no longer runs, and fight_ keeps draw() painting the panels.
            staging_.stop();
            audio().loop("musKravblade");
            enemy->frameSpeed = 0.2;
            fight_ = true;
        }
    }

    // Starting at -2, alp_ needs about 20 steps to reach 0 and 10 more to reach full black, which
    // gives a pause before the fade.
    void step() override { alp_ = std::min(alp_ + 0.1, 1.0); }

    void draw(Painter& painter) override {
        if (alp_ > 0) painter.cover(colours::black, alp_);
        if (!fight_) return;
        painter.useViewCoordinates();
        // Frames are made by painting a smaller black rectangle over a coloured one: 150 against
        // 155 leaves a border of 5, and 320 against 324 a white line of 4. The lower panel comes
        // last and covers the box from 320 down.
        painter.rectangle({150, 270, 490, 350}, Colour{0, 42, 142});
        painter.rectangle({155, 275, 485, 345}, colours::black);
        painter.rectangle({0, 320, 640, 480}, colours::white);
        painter.rectangle({0, 324, 640, 480}, colours::black);
    }

    double alp_ = -2;
    bool fight_ = false;
    Staging<objVanticFight> staging_{*this, clock};
};

class objDiamelFightTrigger final : public Instance {
    void collide() override {
        auto* player = touching<objMainChar>();
        if (!player) return;
        // Both actors exist before the staging that looks them up. They start where the trigger
        // and the player stand, and the player is hidden rather than destroyed.
        world().make<objEnemyFight>(position());
        world().make<objKelvFight>(player->position());
        world().make<objVanticFight>(position());
        player->alpha = 0;
        destroy();
    }
};

// With a frame speed of 0 the actors hold one picture until squaringUp() sets them going.
ObjectData actorData(std::string sprite, double depth = battleDepth::body) {
    return {.sprite = std::move(sprite), .scale = 2, .frameSpeed = 0, .depth = depth};
}

} // namespace

void addVanticFight(ObjectTypes& types) {
    types.add<objDiamelFightTrigger>("objDiamelFightTrigger", {.sprite = "sprDiamel", .scale = 2, .frameSpeed = 0.2});
    types.add<objVanticFight>("objVanticFight", {.depth = battleDepth::backdrop});
    types.add<objKelvFight>("objKelvFight", actorData("sprKelvD"));
    types.add<objEnemyFight>("objEnemyFight", actorData("sprDiamel"));
    types.add<objCopyMove>("objCopyMove", actorData("", battleDepth::body + 1));
}

} // namespace corvie
