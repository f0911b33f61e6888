/*
 * Stages the first meeting: the doll stops the heroine, springs up, bites her and laughs, until
 * the king strikes it from the dark. Each actor runs its acts on its own clock. Acts that lead
 * back to talk end in openAt, which sets the doll's stage and opens the director there. The doll's
 * object therefore has to outlive its own disappearance, as the heroine's double and the king's
 * scene both speak through it.
 */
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

// The stage comes first, so that the director opens on it.
void objZibOWFirstMeet::openAt(Stage stage) {
    talk = stage;
    openDirector();
}

void objZibOWFirstMeet::step() {
    // Smaller y is further up, so this is met once she comes within 120 below the doll.
    if (canDo && player() && player()->y < y + 120) freezeAndTalk();
    depth = -y;
}

void objZibOWFirstMeet::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case clock: staging_.play(); break;
    }
}

// Slides left at 2 for three frames, about 6 pixels, then lies still for 90 frames before the talk
// resumes.
void objZibOWFirstMeet::twitch() {
    hspeed = -2;
    staging_.start(&objZibOWFirstMeet::twitching);
}

void objZibOWFirstMeet::twitching() {
    if (staging_.at(3)) stop();
    if (staging_.at(93)) {
        openAt(twitched);
        staging_.stop();
    }
}

void objZibOWFirstMeet::springingUp() {
    // Ninety quiet frames go before the jump, which then carries it about 20 pixels up in five
    // frames.
    if (staging_.at(90)) {
        frame = sprung;
        audio().play("sndClick");
        audio().play("sndVanticEngage");
        vspeed = -4;
    }
    if (staging_.at(95)) {
        stop();
        openAt(awake);
        staging_.stop();
    }
}

// She has started back; the bite is hers to time, from the moment that it lands.
void objZibOWFirstMeet::pouncing() {
    if (!staging_.at(2)) return;
    // Aimed once, at where she is at that moment. Nothing in this act halts the flight; getBitten
    // does, when the two touch.
    if (const auto* prey = world().first<objCorvieShockedDown>()) moveToward(prey->position(), 6);
    staging_.stop();
}

void objZibOWFirstMeet::laugh() {
    audio().play("sndZibbieLaugh");
    setSprite("sprZibbieOWlaugh");
    frameSpeed = 0.4;
    staging_.start(&objZibOWFirstMeet::laughing);
}

void objZibOWFirstMeet::laughing() {
    // The last laughing frame stands still for 90 frames before the grin.
    if (staging_.at(100)) frameSpeed = 0;
    if (staging_.at(190)) {
        setSprite("sprZibbieOW");
        frame = grinning;
        openAt(hasLaughed);
        staging_.stop();
    }
}

void objCorvieShockedDown::create() {
    vspeed = 3;
    setTimer(stopBacking, 6);
}

void objCorvieShockedDown::collide() {
    // getBitten changes the sprite, so this test lets the bite land once, however long the two
    // overlap.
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
    staging_.start(&objCorvieShockedDown::bitten);
}

void objCorvieShockedDown::onTimer(int timer) {
    // The act below uses the doll without a check of its own, so no timer is served once it is
    // gone.
    if (!world().exists<objZibOWFirstMeet>()) return;
    switch (named<Timer>(timer)) {
        case stopBacking: vspeed = 0; break;
        case clock: staging_.play(); break;
    }
}

// From the bite: she reels, tears the doll loose and sinks to her knees, and it licks its lips.
void objCorvieShockedDown::bitten() {
    auto* zib = world().first<objZibOWFirstMeet>();
    // Five frames at 5 have pushed her about 25 pixels to the left.
    if (staging_.at(5)) stop();
    if (staging_.at(30)) {
        frame = 2;
        audio().play("sndMonsterHurt");
        zib->alpha = 1;
        zib->frame = objZibOWFirstMeet::thrownOff;
        // Thrown up at 4 for 20 frames and then at 1 for 15, the doll lands about 95 pixels above
        // her arm.
        zib->vspeed = -4;
    }
    if (staging_.at(50)) {
        audio().play("sndClick");
        zib->frame = objZibOWFirstMeet::licking;
        zib->vspeed = -1;
    }
    if (staging_.at(65)) {
        zib->stop();
        frame = 3;
        audio().play("sndSoulHurt");
    }
    if (staging_.at(155)) {
        zib->frame = objZibOWFirstMeet::grinning;
        audio().loop("musUrOnlyZib");
        zib->openAt(objZibOWFirstMeet::hasBitten);
        staging_.stop();
    }
}

// The king here is a mere prop, not an objBorval, so this object moves, sorts and fades him
// itself. He must be made at once, because step uses king_ without a check.
void objBorvalAppearance::create() {
    Instance& king = world().make<objProp>(kingStands);
    king.setSprite("sprBorvalDown");
    king_ = king;
    audio().play("sndClick");
    staging_.start(&objBorvalAppearance::strikingInTheDark);
}

// From the darkness falling: the axe comes out of it, swings, and the doll is gone.
void objBorvalAppearance::strikingInTheDark() {
    auto* zib = world().first<objZibOWFirstMeet>();
    // Starts 60 to the right of the doll. Its swing covers about 50 pixels to the left, which
    // brings it up beside the doll.
    if (staging_.at(100)) world().make<objBorvalAxe>(zib->position() + Point{60, 0});
    if (staging_.at(140)) {
        for (objBorvalAxe* axe : world().all<objBorvalAxe>()) axe->swing();
    }
    // Hidden, not destroyed: onTimer stops serving the clock without the doll, and the talk at 300
    // opens through it.
    if (staging_.at(165)) zib->alpha = 0;
    if (staging_.at(220)) {
        for (objBorvalAxe* axe : world().all<objBorvalAxe>()) axe->fadeOut();
    }
    if (staging_.at(300)) {
        zib->openAt(objZibOWFirstMeet::struck);
        staging_.stop();
    }
}

// Both fades arm themselves again every frame, so starting one sets the other's timer to 0;
// otherwise they would pull against each other.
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
    switch (named<Timer>(timer)) {
        case clock: staging_.play(); break;
        case introduce: zib->openAt(objZibOWFirstMeet::kingRevealed); break;
        case liftDark:
        case lowerDark:
            // Ten steps take the dark from one end to the other, and the clamp holds it there
            // while the timer keeps running.
            dark_ = std::clamp(dark_ + (timer == lowerDark ? 0.1 : -0.1), 0.0, 1.0);
            setTimer(timer, 1);
            break;
        case fadeAway:
            king_->alpha = std::max(king_->alpha - 0.1, 0.0);
            setTimer(fadeAway, 1);
            break;
    }
}

void objBorvalAppearance::step() {
    king_->depth = -king_->y;
    // The door is at 440 - 310 = 130. He overshoots to 125 and is put back on 130, which passes
    // this test from then on, so the halt and the start of the fade happen once.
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
}

void objBorvalAxe::swing() {
    frame = 1;
    // At 0.2 a step, frame 2 comes after about five steps and frame 3 after ten.
    frameSpeed = 0.2;
    hspeed = -5;
}

void objBorvalAxe::step() {
    alpha = fading_ ? alpha - 0.1 : std::min(alpha + 0.1, 1.0);
    // The frame stays at 2 or beyond for many steps; the flag keeps the blow to one sound.
    if (!struck_ && !below(frame, 2)) {
        struck_ = true;
        audio().play("sndMonsterHurtEcho");
    }
    if (!below(frame, 3)) {
        // Holds the end of the swing, where the animation would otherwise run on, until fadeOut
        // takes the axe away.
        holdFrame(3);
        stop();
    }
    if (below(alpha, 0)) destroy();
}

void registerFirstMeeting(ObjectTypes& types) {
    types.add<objZibOWFirstMeet>("objZibOWFirstMeet", still("sprZibbieOW"));
    types.add<objCorvieShockedDown>("objCorvieShockedDown", still("sprCorvieScaredUp"));
    types.add<objBorvalAppearance>("objBorvalAppearance", {.depth = depths::sceneCover});
    // One nearer than the king's darkness, so the axe shows against it.
    types.add<objBorvalAxe>("objBorvalAxe", still("sprBorvalAxeSwing", depths::sceneCover - 1));
}

} // namespace corvie
