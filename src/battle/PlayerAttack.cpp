/*
 * Runs one player attack as a chain of short-lived objects that find each other through the world
 * instead of holding pointers. The slash and the damage both look up the stopped line to learn
 * whether it missed and how near the middle it stands, so the line has to outlive them. A line
 * that runs past the target skips the slash and makes the damage object itself. That object
 * settles the wound when it is created, and its timer clears the target and hands control back to
 * the fight.
 */
#include "battle/PlayerAttack.h"

#include <algorithm>
#include <cstdint>

#include "battle/Bands.h"
#include "battle/BattleBox.h"
#include "battle/BattleObject.h"
#include "battle/Console.h"
#include "battle/EnemyBody.h"
#include "battle/Fight.h"
#include "runtime/ObjectTypes.h"
#include "state/GlobalState.h"
#include "state/Shakes.h"
#include "ui/Keys.h"

namespace corvie {
namespace {

// By the line's distance from the middle.
constexpr Band damageFactors[] = {{250, 1}, {190, 2}, {130, 3}, {70, 4}, {10, 5}, {0, 6}};
constexpr Band glows[] = {{50, 0}, {40, 0.2}, {30, 0.3}, {20, 0.4}, {10, 0.6}, {0, 0.8}};
/// The star's sparkles slow down as they spread.
constexpr Band sparkleSteps[] = {{5, 0.1}, {4, 0.2}, {3, 0.4}, {2, 0.6}, {1, 0.8}, {0, 1}};

/// Striking an enemy that has let its guard down.
constexpr int betrayalFactor = 99;
// Does not fit in 32 bits, which is why damage is carried as a 64-bit integer.
constexpr std::int64_t overwhelmingDamage = 9'999'999'999'999;
constexpr int biteDamage = 15;
/// A miss is written darker than the empty part of the bar.
constexpr Colour missGrey{64, 64, 64};

} // namespace

void objTarget::create() {
    alpha = xscale = 0;
    setTimer(sendLine, 15);
}

void objTarget::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case sendLine: world().make<objLineDo>({x + chance().pick({-330, 330}), y}); break;
    }
}

void objTarget::step() {
    fade(closing_ ? -0.1 : 0.2);
    xscale = std::min(xscale + (closing_ ? -0.05 : 0.05), 1.0);
    // The box starts to narrow while the target fades, and must not be overhung.
    xscale = std::min(xscale, fight().box().x1 / objBattleGround::maximumX);
}

void objLineDo::create() {
    key_ = chance().pick({Key::Z, Key::X, Key::C});
    setSprite(key_ == Key::Z ? "sprLineZ" : key_ == Key::X ? "sprLineX" : "sprLineC");
    // Heads for the middle from whichever side objTarget picked: placed 330 px to the right, the
    // line moves left at 14 px a step.
    hspeed = offset() > 0 ? -14 : 14;
    // Against an enemy that dodges, the line counts as a miss from the start, so even a centred
    // stop brings no star and no damage.
    miss = fight().row().dodges;
}

int objLineDo::atkly() const {
    // A spareable enemy replaces the distance factor altogether: at level 3 the line adds 3 * 99 =
    // 297 wherever it stops.
    return global.lv *
           (fight().spareable ? betrayalFactor : static_cast<int>(valueAt(damageFactors, std::abs(offset()))));
}

bool objLineDo::keyPressed() const {
    return key_ == Key::Z ? acceptPressed(keys()) : key_ == Key::X ? cancelPressed(keys()) : menuPressed(keys());
}

void objLineDo::halt() {
    // Zero speed doubles as the stopped state: step() no longer reads the key after this, so one
    // line cannot start a second slash.
    stop();
    frameSpeed = 0.2;
}

void objLineDo::step() {
    if (hspeed == 0) {
        ++stoppedFor_;
    } else if (keyPressed()) {
        halt();
        world().make<objSlash>(onScreen({320, 190}));
        if (centred() && !miss) world().make<objStar>(position());
    } else if (offset() * hspeed > 0 && std::abs(offset()) > objBattleGround::maximumX) {
        // Offset and speed share a sign only once the line is leaving the middle, so the side it
        // enters from never counts as an overshoot.
        halt();
        miss = true;
        visible = false;
        world().make<objDamage>(position());
    }
}

void objLineDo::draw(Painter& painter) {
    // Five steps after the stop the echo has alpha 0.75 and scale 1.3; after twenty it is gone.
    // While the line still moves the count is 0, so the echo shows at full strength as it crosses
    // the centre.
    const double echo = 1 - 0.05 * stoppedFor_;
    if (centred() && echo > 0) {
        painter.sprite(*sprite(), frame, position(),
                       {.scale = 1.1 + 0.04 * stoppedFor_, .colour = colours::yellow, .alpha = echo});
    }
    painter.self(*this);
    const double glow = valueAt(glows, std::abs(offset()));
    if (glow > 0) painter.sprite(*sprite(), frame, position(), {.scale = 1.1, .colour = colours::red, .alpha = glow});
}

void objSlash::create() {
    audio().play("sndSlash");
    setTimer(bite, 15);
    fight().enemy().onSlash();
}

void objSlash::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case bite:
            if (global.route == Route::genocide && global.area > 1) world().make<objZibBite>({x, y - 15});
            break;
    }
}

bool objSlash::perfect() const {
    const auto* line = world().first<objLineDo>();
    // Evaluated afresh on each call from the line's resting place. A dodging enemy can never yield
    // a perfect hit, because its line has `miss` set.
    return line && !line->miss && line->centred();
}

void objSlash::onAnimationEnd() {
    if (perfect()) {
        audio().play("sndMonsterHurtEcho");
        world().make<objNormalScreenShake>(position());
    } else if (!fight().row().dodges) {
        audio().play("sndMonsterHurt");
    }
    // Made after the sounds and also for a dodged slash, since objDamage is what writes the miss
    // and ends the attack.
    world().make<objDamage>(position());
    destroy();
}

void objSlash::draw(Painter& painter) {
    if (perfect()) {
        const auto trail = [&](int behind, double strength) {
            // Early in the animation there is no picture that far back: at frame 1.5 only the copy
            // one frame behind is drawn.
            if (frame < behind) return;
            painter.sprite(*sprite(), frame - behind, position(),
                           {.scale = 2, .colour = colours::yellow, .alpha = strength});
        };
        trail(2, 0.2);
        trail(1, 0.7);
    }
    painter.self(*this);
}

void objStar::create() {
    audio().play("sndPerfectAttack");
    alpha = 0.1;
}

void objStar::step() {
    static constexpr double reach = 7;
    angle += 10;
    fade(below(frame, 9) ? 0.1 : -0.15);
    const auto swing = [](double& offset, double& pace) {
        offset = std::clamp(offset + pace * valueAt(sparkleSteps, std::abs(offset)), -reach, reach);
        // The exact comparison works because clamp returns the bound itself. Each axis then turns
        // round, so the sparkles swing between -7 and 7, out of step with each other because the
        // paces start at 2 and 1.
        if (std::abs(offset) == reach) pace = -pace;
    };
    swing(spread_.x, spreading_.x);
    swing(spread_.y, spreading_.y);
}

void objStar::draw(Painter& painter) {
    const auto sparkleRound = [&](Point centre) {
        for (const Point corner : {Point{-8, -8}, Point{8, -8}, Point{-8, 8}, Point{8, 8}}) {
            painter.sprite(*sprite(), frame + 1, centre + Point{corner.x * spread_.x, corner.y * spread_.y},
                           {.scale = 0.4, .angle = angle + 45, .alpha = std::max(alpha - 0.2, 0.0)});
        }
    };
    const Point label{x, view().y + 50};
    sparkleRound(position());
    painter.self(*this);
    sparkleRound(label);
    painter.sprite("sprPerfect", 0, label, {.scale = 2, .angle = angle / 50, .alpha = alpha});
}

// The four timers split the bite into phases by changing how fast the gap between the jaws grows.
// It opens from 40 by 3 a step, snaps shut by 10 a step until the jaws overlap, eases back by 1 a
// step, then holds while they fade.
void objZibBite::create() {
    alpha = 0;
    audio().play("sndZibbieLaugh");
    setTimer(snap, 15);
    setTimer(bite, 25);
    setTimer(hold, 30);
    setTimer(letGo, 40);
}

void objZibBite::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case snap:
            audio().play("sndThrow");
            opening_ = -10;
            break;
        case bite:
            audio().play("sndSoulHurt");
            audio().play("sndMonsterHurt");
            opening_ = 1;
            world().make<objMinorScreenShake>(position());
            world().make<objBodyShake>(position());
            fight().wound(biteDamage);
            // objDamage reads this number on every draw, so a bite that lands while it is on show
            // raises the figure on screen.
            global.dmgshow += biteDamage;
            break;
        case hold:
            opening_ = 0;
            audio().stop("sndZibbieLaugh");
            break;
        case letGo: fading_ = -0.1;
    }
}

void objZibBite::step() {
    gap_ += opening_;
    fade(fading_);
}

void objZibBite::draw(Painter& painter) {
    painter.sprite(*sprite(), 0, {x, y - gap_}, lookOf(*this));
    painter.sprite(*sprite(), 1, {x, y + gap_}, lookOf(*this));
}

void objDamage::create() {
    setTimer(decide, 60);
    const auto* line = world().first<objLineDo>();
    landed_ = line && !line->miss;
    // A miss leaves before the shake, the TP and the wound; the timer set above still runs, so the
    // attack ends all the same.
    if (!landed_) return;

    objFight& battle = fight();
    world().make<objBodyShake>(position());
    for (EnemyBody* body : world().all<EnemyBody>()) body->showHurt(true);
    battle.magic.gain(battle.row().tpPerHit);
    const auto* console = world().first<Console>();
    // A hit that lands does at least 1: attack 10 + 5 and a line worth 6 against defence 30 come
    // to -9, which becomes 1.
    const std::int64_t damage = console && console->maxDMG
                                    ? overwhelmingDamage
                                    : std::max(global.atk + global.atkb + line->atkly() - battle.row().defence, 1);
    battle.wound(damage);
    global.dmgshow = damage;
}

void objDamage::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case decide:
            // The line may go only now, because the slash and this object's create() both look it
            // up.
            world().deactivateAll<objLineDo>();
            if (auto* target = world().first<objTarget>()) target->close();
            destroy();
            fight().finishAttack();
            break;
    }
}

void objDamage::step() {
    // The speed falls from 4 by 0.2 a step, so the number climbs to 38 px in about 20 steps, is
    // back down around step 39 and rests there until the timer ends at 60.
    rise_ -= 0.2;
    height_ = std::max(height_ + rise_, 0.0);
}

void objDamage::draw(Painter& painter) {
    painter.useViewCoordinates();
    painter.setFont("fntDamage");
    if (!landed_) return painter.text({260, 40 - height_}, "miss", {.colour = missGrey});

    const std::string number = std::to_string(global.dmgshow);
    const auto digits = static_cast<double>(number.size());
    if (digits < 4) painter.text({320 - 10 * digits, 40 - height_}, number, {.colour = colours::red});
    // The bar is 4 px wide per HP and centred on 320: an enemy with 50 HP gets 220 to 420, and 30
    // HP left fill it up to 340.
    const double halfWidth = 2 * fight().row().hp;
    const Box bar{320 - halfWidth, 115, 320 + halfWidth, 135};
    painter.roundedRectangle(bar.grown(2), colours::black);
    painter.roundedRectangle(bar, colours::grey);
    const double left = fight().monsterHpKr;
    if (left > 0) painter.roundedRectangle({bar.left, bar.top, bar.left + 4 * left, bar.bottom}, colours::green);
}

void registerPlayerAttack(ObjectTypes& types) {
    using namespace battleDepth;

    types.add<objTarget>("objTarget", {.sprite = "sprTarget", .depth = box - 1});
    // No sprite is given because create() chooses one by key; frame speed 0 keeps the line still
    // until halt() starts its animation.
    types.add<objLineDo>("objLineDo", {.frameSpeed = 0, .depth = bullet});
    types.add<objSlash>("objSlash", {.sprite = "sprSlash", .scale = 2, .frameSpeed = 0.3, .depth = effect});
    types.add<objStar>("objStar", {.sprite = "sprStar", .frameSpeed = 0.3, .depth = effect});
    types.add<objZibBite>("objZibBite", {.sprite = "sprZibbieBite", .scale = 2, .frameSpeed = 0, .depth = effect});
    types.add<objDamage>("objDamage", {.depth = effect - 1});
}

} // namespace corvie
