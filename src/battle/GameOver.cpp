/*
 * Plays the scene after the player's soul breaks. objSoulDie clears away all other instances, and
 * its timers crack the soul, scatter it as shards, bring in the logo and open the first page of
 * text. From there the keys lead: accept turns a finished page, cancel completes one that is still
 * typing. After the second page the logo fades out and objLoad is made.
 */
#include "battle/GameOver.h"

#include <algorithm>

#include "battle/BattleObject.h"
#include "runtime/ObjectTypes.h"
#include "state/GlobalState.h"
#include "ui/Keys.h"

namespace corvie {
namespace {

constexpr int brokenFrame = 14;
constexpr int brokenMonsterFrame = 19;
constexpr int pace = 3;
constexpr Voice zib{.sound = "sndZibVoice1", .silentLetters = " ,.#*!?-"};

constexpr const char* encouragements[] = {
    "Oh, come on!",
    "That looked like it hurt!",
    "You dropped something. You.",
    "The floor is not a bed.",
    "I only just found you!",
    "We are not done walking.",
    "I can stitch that, probably.",
    "Who will carry me now?",
    "You are getting cold again.",
    "Nobody saw that but me.",
};

/// No name this long can be entered; it takes an edited save.
bool hasMonsterSoul() {
    return global.name == "Gorlath";
}

} // namespace

void objSoulDie::create() {
    audio().stopAll();
    for (Instance* other : world().all<Instance>()) {
        if (other != this) other->deactivate();
    }
    world().view().angle = 0;
    world().view().secondShown = false;
    // Made after the loop above, which would otherwise remove them too.
    world().make("objQuitting", position());
    world().make("objMenu", position());
    setTimer(crack, 30);
    setTimer(shatter, 70);
    setTimer(showLogo, 130);
    setTimer(speak, 190);
}

void objSoulDie::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case crack:
            frame = hasMonsterSoul() ? brokenMonsterFrame : brokenFrame;
            audio().play("sndSoulBreak");
            break;
        case shatter:
            // The soul is only hidden, since this object still has to run the rest of the scene.
            alpha = 0;
            audio().play("sndSoulDestroy");
            for (int shard = 0; shard < 5; ++shard) world().make<objSoulShard>(position());
            break;
        case showLogo:
            logoFading_ = 0.02;
            audio().loop("musDetermination");
            break;
        case speak: turnPage();
    }
}

// The speak timer makes the first call and accept the later ones, each moving one page on.
void objSoulDie::turnPage() {
    if (page_ == Page::none) {
        page_ = Page::encouragement;
        text_.start(chance().pickFrom(encouragements, "encouragements"), pace);
    } else if (page_ == Page::encouragement) {
        page_ = Page::name;
        text_.start(global.name + ".{30}\nGet up already.", pace);
    } else {
        page_ = Page::closed;
        text_.start("");
        logoFading_ = -0.02;
    }
}

void objSoulDie::step() {
    goalp_ = std::min(goalp_ + logoFading_, 1.0);
    // The fade runs on below 0: from 1, at 0.02 a step, the logo is gone after 50 steps, and about
    // 25 more pass before objLoad comes.
    if (below(goalp_, -0.5)) {
        world().make("objLoad", position());
        return;
    }
    // Keys count only on the two pages of text, so accept cannot open the first one early.
    if (page_ == Page::none || page_ == Page::closed) return;
    // The blip goes by the letter that comes next.
    if (text_.step(world(), Voice{}) && !text_.complete()) zib.speak(text_.upcoming(), world());
    if (text_.complete() && acceptPressed(keys())) return turnPage();
    if (cancelPressed(keys())) text_.finish();
}

void objSoulDie::draw(Painter& painter) {
    painter.cover(colours::black);
    // Drawn before the switch to view coordinates, so the soul keeps its place in the room.
    painter.self(*this);
    painter.useViewCoordinates();
    if (goalp_ > 0) painter.sprite("sprGameOver", 0, {320, 100}, {.scale = 2, .alpha = goalp_});
    painter.setFont("fntFixedsys");
    painter.setAlign(Align::left);
    painter.text({120, 330}, text_.shownText(), {.lineSpacing = 30});
}

void objSoulShard::create() {
    if (hasMonsterSoul()) setSprite("sprMonsterSoulShard");
    frameSpeed = 0.1 * chance().whole(1, 6);
    hspeed = chance().pick({0.3, 1.0, 1.5, 2.0, 4.0, 5.0, 6.0, 8.0});
    if (chance().oneIn(2)) hspeed = -hspeed;
    vspeed = -chance().whole(1, 8);
    // Pulls the shard back down after its leap: one that starts at -4 turns after 16 steps.
    gravity = 0.25;
}

void objSoulShard::step() {
    // Only the bottom edge is tested; a shard that has left sideways keeps falling and ends here
    // as well.
    if (y > view().y + screenHeight + sprite()->height) destroy();
}

void registerGameOver(ObjectTypes& types) {
    using namespace battleDepth;

    types.add<objSoulDie>("objSoulDie", {.sprite = "sprSoul", .frameSpeed = 0, .depth = gameOver});
    types.add<objSoulShard>("objSoulShard", {.sprite = "sprSoulShard", .scale = 2, .depth = gameOver - 1});
}

} // namespace corvie
