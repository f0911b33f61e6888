/*
 * Runs the trap puzzle on timers: the machine throws bones and lasers until its breakDown timer
 * ends, then recoils, smokes and hands over to a staged scene. Bones warn with a mark before they
 * can hurt, and an emitter carries its beam across the room. The machine spawns the hazards, but
 * they live on by themselves, so a breakdown stops new ones without removing those already out.
 */
#include "world/karnox/TrapMachine.h"

#include <algorithm>

#include "runtime/ObjectTypes.h"
#include "world/common/Figures.h"
#include "world/karnox/Gorlath.h"
#include "world/karnox/Zolt.h"
#include "world/karnox/ZoltsTricks.h"

namespace corvie {
namespace {

/// Of `sprSollowbotMachine`.
enum Frame { body, lamps, puff };

constexpr int framesBetweenBones = 20;
constexpr int framesBetweenLasers = 90;
/// She is walked up to here, to hear what the brothers have to say.
constexpr double frontOfThePit = 460;
constexpr Point sweepStart{50, 360};
constexpr Point lens{6, 5};

} // namespace

void objSollowbotMachine::create() {
    // Once the story is past the trap run, the machine is no longer found in its puzzle room.
    if (world().inRoom("rmDUZoltPuzzle") && global.event > StoryEvent::trapRun) destroy();
}

void objSollowbotMachine::switchOn() {
    setTimer(strayBone, 60);
    setTimer(laser, framesBetweenLasers);
    // This timer is also the state that running() reads, so the lamps glow for as long as it has
    // time left.
    setTimer(breakDown, 1200);
}

void objSollowbotMachine::onTimer(int timer) {
    objMainChar* heroine = player();
    // Leaving here re-arms nothing, so a chain whose timer fires while there is no player ends.
    if (!heroine) return;
    switch (named<Timer>(timer)) {
        case strayBone:
            world().make<objBoneAttackOW>({chance().real(90, 510), chance().real(450, 510)});
            // The two kinds of bone start each other. The first stray one comes at step 60, an
            // aimed one at 80 and the next stray one at 100, so either kind comes every 40 steps.
            setTimer(aimedBone, framesBetweenBones);
            break;
        case aimedBone:
            world().make<objBoneAttackOW>(heroine->position());
            setTimer(strayBone, framesBetweenBones);
            break;
        case laser:
            world().make<objLaserKarnox>(position());
            setTimer(laser, framesBetweenLasers);
            break;
        case breakDown: fail(); break;
        case smoke:
            // One less than the machine's depth keeps the puff in front of it.
            world().make<objSollowbotSmoke>(position() + Point{5, -10}).depth = depth - 1;
            setTimer(smoke, 8);
            break;
        case clock: staging_.play(); break;
    }
}

void objSollowbotMachine::fail() {
    // Zero switches a timer off. Both bone timers have to be cleared, because either would start
    // the other again.
    for (const Timer attack : {strayBone, aimedBone, laser}) setTimer(attack, 0);
    recoiling_ = true;
    // step() takes a tenth off this speed each time, so the recoil dies out after about 30 steps
    // and some 45 pixels.
    hspeed = -3;
    audio().play("sndMonsterHurt");
    audio().stop("musEhHehHah");
    for (objZolt* zolt : world().all<objZolt>()) zolt->pose("sprZoltShocked");
    for (objGorlath* gorlath : world().all<objGorlath>()) gorlath->defaultt = true;
    setTimer(smoke, 1);
    staging_.start(&objSollowbotMachine::brokenDown);
}

// From the breakdown: the smoke clears from round the brothers, and she is walked up to hear them.
void objSollowbotMachine::brokenDown() {
    // onTimer() has already tested player() before it plays the staging, hence no test here.
    if (staging_.at(140)) walkHerUp(*player());
    if (staging_.at(170)) {
        openDirector();
        staging_.stop();
    }
}

void objSollowbotMachine::walkHerUp(objMainChar& heroine) {
    heroine.freeze();
    heroine.march(Facing::up, 0);
    // She keeps this speed until step() sees her above frontOfThePit: from y 510 that takes about
    // ten steps, well within the 30 before the director opens.
    heroine.yspeed = -5;
    heroine.alping = false;
}

void objSollowbotMachine::step() {
    depth = -y;
    // The lamps take ten steps to light up fully and ten to go dark.
    glow_ = std::clamp(glow_ + (running() ? 0.1 : -0.1), 0.0, 1.0);
    // The flag keeps this braking away from slideAway(), whose speed of -10 would otherwise die
    // down too.
    if (recoiling_) {
        hspeed = std::min(hspeed + 0.1, 0.0);
        recoiling_ = hspeed < 0;
    }
    objMainChar* heroine = player();
    // gameplayOnly doubles as a latch: setting it below keeps her from being halted again in every
    // later step.
    if (heroine && !heroine->gameplayOnly && heroine->y < frontOfThePit) {
        heroine->gameplayOnly = true;
        heroine->move = false;
        heroine->yspeed = 0;
        heroine->halt();
    }
}

void objSollowbotMachine::draw(Painter& painter) {
    painter.sprite(*sprite(), body, position(), {.scale = 2});
    painter.sprite(*sprite(), lamps, position(), {.scale = 2, .alpha = glow_});
}

void objBoneAttackOW::create() {
    audio().play("sndWarning");
    area = Box{-6, -5, 6, 20}; // down to the feet of someone who stands where it was aimed
    depth = -y;
    // For these 24 steps climb_ is zero, so armed() is false and the mark alone does no harm.
    setTimer(rise, 24);
}

void objBoneAttackOW::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case rise:
            climb_ = 10;
            audio().play("sndThrow");
            setTimer(sink, 30);
            break;
        case sink: climb_ = -10; break;
    }
}

void objBoneAttackOW::step() {
    // The cap comes before the addition, so the bone rises 10, 20 and so on to 90 and stays there.
    // Sinking starts from 80 - 10 = 70, and the step after zero makes the height negative and
    // removes it. While the mark waits, the height is zero and passes the test.
    height_ = std::min(height_, 80.0) + climb_;
    if (height_ < 0) destroy();
}

void objBoneAttackOW::draw(Painter& painter) {
    if (climb_ == 0) {
        painter.rectangleOutline({x - 6, y - 5, x + 6, y}, colours::red);
    } else {
        drawRisingBone(painter, position(), height_);
    }
}

void objLaserKarnox::create() {
    audio().play("sndAppear");
    setScale(0);
    setTimer(fire, 40);
}

void objLaserKarnox::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case fire:
            setSprite("sprLaserOrange");
            frameSpeed = 0.25;
            hspeed = 7;
            // The beam holds a handle to this emitter and follows it. When the emitter is gone,
            // the beam removes itself in its next step.
            world().make<objLaserLaserKarnox>(position()).emitter = *this;
            break;
    }
}

void objLaserKarnox::step() {
    setScale(std::min(xscale + 0.1, 2.0));
    if (timerLeft(fire) > 0) {
        // Covers an eighth of the remaining way per step, fast at first and then slower. After 40
        // steps about half a percent is left, so the sweep starts practically at sweepStart.
        moveTo(position() + (sweepStart - position()) * 0.125);
    } else if (outsideRoom()) {
        destroy();
    }
}

void objLaserLaserKarnox::create() {
    audio().play("sndClick");
    // Stretches the beam's picture upright, so that moving sideways sweeps it over the room.
    yscale = 150;
}

void objLaserLaserKarnox::step() {
    if (!emitter) return destroy();
    moveTo(emitter->position() + lens);
    hspeed = emitter->hspeed; // The emitter has yet to make this frame's move.
    alpha += flicker_;
    // Turns the flicker round whenever alpha leaves the range from 0.5 to 1.
    if (below(alpha, 0.5) || above(alpha, 1)) flicker_ = -flicker_;
}

void objSollowbotSmoke::create() {
    frame = puff;
    hspeed = 1;
    vspeed = -2;
}

void objSollowbotSmoke::step() {
    angle -= 5;
    // A puff that starts opaque lasts about 20 steps, turning and speeding up as it fades.
    alpha -= 0.05;
    hspeed += 0.1;
    vspeed -= 0.2;
    if (below(alpha, 0)) destroy();
}

void registerTrapMachine(ObjectTypes& types) {
    types.add<objSollowbotMachine>("objSollowbotMachine", still("sprSollowbotMachine"));
    types.add<objSollowbotSmoke>("objSollowbotSmoke", still("sprSollowbotMachine"));
    types.add<objBoneAttackOW>("objBoneAttackOW");
    types.add<objLaserKarnox>("objLaserKarnox", still("sprLaserOff", airborneDepth));
    types.add<objLaserLaserKarnox>("objLaserLaserKarnox", still("sprLaserBeam", airborneDepth + 1));
}

} // namespace corvie
