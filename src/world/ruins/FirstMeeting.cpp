#include "world/ruins/FirstMeeting.h"

#include <algorithm>

#include "runtime/ObjectTypes.h"
#include "ui/Depths.h"
#include "world/common/Blood.h"
#include "world/common/Figures.h"
#include "world/common/Prop.h"

namespace corvie {
namespace {

constexpr int biteDamage = 5;
constexpr Point kingStands{320, 440};
constexpr double kingsWayToTheDoor = 310;

} // namespace

void objZibOWFirstMeet::openAt(Stage stage) {
    talk = stage;
    openDirector();
}

void objZibOWFirstMeet::step() {
    if (canDo && player() && player()->y < y + 120) freezeAndTalk();
    depth = -y;
}

void objZibOWFirstMeet::onTimer(int timer) {
    switch (timer) {
        case endTwitch:
            stop();
            setTimer(noticed, 90);
            break;
        case noticed: openAt(twitched); break;
        case springUp:
            frame = sprung;
            audio().play("sndClick");
            audio().play("sndVanticEngage");
            vspeed = -4;
            setTimer(greet, 5);
            break;
        case greet:
            stop();
            openAt(awake);
            break;
        case pounce:
            if (const auto* prey = world().first<objCorvieShockedDown>()) moveToward(prey->position(), 6);
            break;
        case stopLaughing:
            frameSpeed = 0;
            setTimer(gloat, 90);
            break;
        case gloat:
            setSprite("sprZibbieOW");
            frame = grinning;
            openAt(hasLaughed);
            break;
        default: break;
    }
}

void objCorvieShockedDown::create() {
    vspeed = 3;
    setTimer(stopBacking, 6);
}

void objCorvieShockedDown::collide() {
    if (!shows("sprCorvieScaredUp")) return;
    if (auto* zib = touching<objZibOWFirstMeet>()) getBitten(*zib);
}

void objCorvieShockedDown::getBitten(objZibOWFirstMeet& zib) {
    setSprite("sprCorvieBitedHit");
    frame = 1;
    zib.stop();
    zib.alpha = 0; // That frame shows it hanging from her arm.
    hspeed = -5;
    audio().play("sndSoulHurt");
    audio().play("sndMonsterHurt");
    global.hp -= biteDamage;
    for (int drop = 0; drop < 6; ++drop) world().make<objBlood>(position() + Point{8, 2});
    setTimer(stopReeling, 5);
}

void objCorvieShockedDown::onTimer(int timer) {
    auto* zib = world().first<objZibOWFirstMeet>();
    if (!zib) return;
    switch (timer) {
        case stopBacking: vspeed = 0; break;
        case stopReeling:
            stop();
            setTimer(tearLoose, 25);
            break;
        case tearLoose:
            frame = 2;
            audio().play("sndMonsterHurt");
            zib->alpha = 1;
            zib->frame = objZibOWFirstMeet::thrownOff;
            zib->vspeed = -4;
            setTimer(zibSlows, 20);
            break;
        case zibSlows:
            audio().play("sndClick");
            zib->frame = objZibOWFirstMeet::licking;
            zib->vspeed = -1;
            setTimer(kneel, 15);
            break;
        case kneel:
            zib->stop();
            frame = 3;
            audio().play("sndSoulHurt");
            setTimer(zibSpeaks, 90);
            break;
        case zibSpeaks:
            zib->frame = objZibOWFirstMeet::grinning;
            audio().loop("musUrOnlyZib");
            zib->openAt(objZibOWFirstMeet::hasBitten);
            break;
        default: break;
    }
}

void objBorvalAppearance::create() {
    Instance& king = world().make<objProp>(kingStands);
    king.setSprite("sprBorvalDown");
    king_ = king;
    audio().play("sndClick");
    setTimer(raiseAxe, 100);
}

void objBorvalAppearance::liftDarkIn(int frames) {
    setTimer(liftDark, frames);
    setTimer(lowerDark, 0);
}

void objBorvalAppearance::lowerDarkIn(int frames) {
    setTimer(lowerDark, frames);
    setTimer(liftDark, 0);
}

void objBorvalAppearance::walkAway() {
    king_->setSprite("sprBorvalUp");
    king_->frameSpeed = 0.2;
    king_->vspeed = -5;
}

void objBorvalAppearance::onTimer(int timer) {
    auto* zib = world().first<objZibOWFirstMeet>();
    if (!zib) return;
    switch (timer) {
        case raiseAxe:
            world().make<objBorvalAxe>(zib->position() + Point{60, 0});
            setTimer(zibGone, 65);
            break;
        case zibGone:
            zib->alpha = 0;
            setTimer(speakUnseen, 135);
            break;
        case speakUnseen: zib->openAt(objZibOWFirstMeet::struck); break;
        case introduce: zib->openAt(objZibOWFirstMeet::kingRevealed); break;
        case liftDark:
        case lowerDark:
            dark_ = std::clamp(dark_ + (timer == lowerDark ? 0.1 : -0.1), 0.0, 1.0);
            setTimer(timer, 1);
            break;
        case fadeAway:
            king_->alpha = std::max(king_->alpha - 0.1, 0.0);
            setTimer(fadeAway, 1);
            break;
        default: break;
    }
}

void objBorvalAppearance::step() {
    king_->depth = -king_->y;
    if (king_->y >= kingStands.y - kingsWayToTheDoor) return;
    king_->y = kingStands.y - kingsWayToTheDoor;
    king_->stop();
    king_->holdFrame(0);
    setTimer(fadeAway, 1);
}

void objBorvalAppearance::draw(Painter& painter) {
    painter.cover(colours::black, dark_);
}

void objBorvalAxe::create() {
    alpha = 0;
    audio().play("sndAppear");
    setTimer(swing, 40);
}

void objBorvalAxe::onTimer(int timer) {
    if (timer == fadeOut) {
        fading_ = true;
        return;
    }
    frame = 1;
    frameSpeed = 0.2;
    hspeed = -5;
    setTimer(fadeOut, 80);
}

void objBorvalAxe::step() {
    alpha = fading_ ? alpha - 0.1 : std::min(alpha + 0.1, 1.0);
    if (!struck_ && !below(frame, 2)) {
        struck_ = true;
        audio().play("sndMonsterHurtEcho");
    }
    if (!below(frame, 3)) {
        holdFrame(3);
        stop();
    }
    if (below(alpha, 0)) destroy();
}

void registerFirstMeeting(ObjectTypes& types) {
    types.add<objZibOWFirstMeet>("objZibOWFirstMeet", still("sprZibbieOW"));
    types.add<objCorvieShockedDown>("objCorvieShockedDown", still("sprCorvieScaredUp"));
    types.add<objBorvalAppearance>("objBorvalAppearance", {.depth = depths::sceneCover});
    types.add<objBorvalAxe>("objBorvalAxe", still("sprBorvalAxeSwing", depths::sceneCover - 1));
}

} // namespace corvie
