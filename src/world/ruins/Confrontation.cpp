/*
 * Leads into the king's battle and out of it. His rage makes the white cover, which hides the room
 * while startKingsBattle sets up the fight; afterwards the dark cover poses king and heroine,
 * lifts, and makes a Director for his speech. The choice of answers works through the king's talk,
 * which the restarted directors go on from. Both covers run on a staging clock and destroy
 * themselves at its end.
 */
#include "world/ruins/Confrontation.h"

#include "dialogue/Director.h"
#include "runtime/ObjectTypes.h"
#include "state/Encounters.h"
#include "state/Shakes.h"
#include "ui/Cursor.h"
#include "ui/Depths.h"
#include "ui/Keys.h"
#include "world/ruins/Borval.h"

namespace corvie {
namespace {

struct Destiny {
    std::string_view words;
    double x;
    objBorval::Talk talk;
};

constexpr Destiny destinies[] = {
    {"\n\n...", 120, objBorval::unanswered},
    {"It is\nmy\nmercy", 260, objBorval::offeredMercy},
    {"Shut\nup and\nfight", 420, objBorval::defied},
};

} // namespace

// Without a heroine nothing changes, so the story does not reach kingFaced unless a fight was
// made.
void startKingsBattle(World& world) {
    const auto* heroine = world.first<objMainChar>();
    if (!heroine) return;
    world.make<objToFight>(heroine->position());
    global.enemyIndex = enemy::borval;
    global.event = StoryEvent::kingFaced;
}

void objChoosingDestiny::step() {
    moveCursor(world(), pos_, std::size(destinies), Key::Left, Key::Right);
    if (!acceptPressed(keys())) return;
    // The answer must be in place before the directors restart, since they go on with it.
    for (objBorval* king : world().all<objBorval>()) king->talk = destinies[pos_].talk;
    for (Director* director : world().all<Director>()) director->restart();
    destroy();
}

void objChoosingDestiny::draw(Painter& painter) {
    painter.useViewCoordinates();
    painter.setFont("fntFixedsys");
    painter.setAlign(Align::left);
    for (const Destiny& destiny : destinies) painter.text({destiny.x, 320}, destiny.words, {.lineSpacing = 45});
    // The soul sits 20 left of the chosen words: for the middle answer, at 240.
    painter.sprite("sprSoul", 0, {destinies[pos_].x - 20, 425});
}

void objSoulJarShard::create() {
    holdFrame(chance().whole(0, 2));
    hspeed = chance().real(-5.0, 5.0);
    // Negative is upward. A shard thrown at 5 stops rising after 20 steps, as gravity takes 0.25
    // from it each step.
    vspeed = -chance().real(1.0, 5.0);
    gravity = 0.25;
    setTimer(fade, 60);
}

void objSoulJarShard::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case fade:
            alpha -= 0.1;
            // Leaves before the timer is armed again, so a destroyed shard asks for no further
            // fade.
            if (below(alpha, 0)) return destroy();
            setTimer(fade, 1);
            break;
    }
}

void objBorvalWhiteGeno::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case clock: staging_.play(); break;
    }
}

void objBorvalWhiteGeno::whitening() {
    // The white grows by 0.004 a step and stands near 0.8 here, enough to cover the change from
    // the endless shake to the ordinary one.
    if (staging_.at(200)) {
        world().deactivateAll<objNormalScreenShakeNeverend>();
        world().make<objNormalScreenShake>(position());
    }
    // The fight is made while the white still covers the room; the cover goes 20 frames later.
    if (staging_.at(220)) startKingsBattle(world());
    if (staging_.at(240)) {
        staging_.stop();
        destroy();
    }
}

void objBorvalWhiteGeno::draw(Painter& painter) {
    painter.cover(colours::white, alp_);
}

// The staging starts ahead of the check, so the dark still lifts and a Director still comes if
// king or heroine is absent.
void objDarkAfterBorval::create() {
    staging_.start(&objDarkAfterBorval::lifting);
    auto* heroine = world().first<objMainChar>();
    auto* king = world().first<objBorval>();
    if (!heroine || !king) return;
    heroine->alpha = 0;
    global.dir = Facing::up;
    king->pose("sprBorvalHug");
    king->passion = false;
    king->solid = false; // he kneels where she stands
    king->y = heroine->y - 15;
    king->dir = Facing::down;
    king->talk = objBorval::weeping;
}

void objDarkAfterBorval::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case clock: staging_.play(); break;
    }
}

void objDarkAfterBorval::lifting() {
    if (staging_.every(1, 90)) alp_ = std::max(alp_ - 0.01, 0.0);
    if (staging_.at(200)) {
        world().make<Director>(position());
        staging_.stop();
        destroy();
    }
}

// Holds the heroine still for as long as the cover exists. The music waits until the dark has
// thinned to 0.9, and the playing test keeps it from being started again every step.
void objDarkAfterBorval::step() {
    freezePlayer(world());
    if (above(alp_, 0.9) || audio().playing("musAnotherFallen")) return;
    audio().setPitch("musAnotherFallen", 0.85);
    audio().loop("musAnotherFallen");
}

void objDarkAfterBorval::draw(Painter& painter) {
    painter.cover(colours::black, alp_);
}

void registerConfrontation(ObjectTypes& types) {
    types.add<objChoosingDestiny>("objChoosingDestiny", {.depth = depths::textBox - 1});
    types.add<objSoulJarShard>("objSoulJarShard",
                               {.sprite = "sprSoulJarShard", .scale = 2, .depth = depths::sceneCover});
    types.add<objBorvalWhiteGeno>("objBorvalWhiteGeno", {.depth = depths::sceneCover});
    types.add<objDarkAfterBorval>("objDarkAfterBorval", {.depth = depths::sceneCover});
}

} // namespace corvie
