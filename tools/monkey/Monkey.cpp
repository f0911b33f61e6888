/*
 * Turns random draws into key presses and walks, one whim to each act(). The state of the game
 * picks the whim: a battle gets a step of its turn, a heroine who may move roams, and whatever
 * else holds the game is read through. A fit of hammering can take the place of these three at any
 * time. Keys that a whim leaves held stay down until the next act() drops them. Every choice here
 * draws on one generator, so adding or moving a draw changes what a given seed plays.
 */
#include "monkey/Monkey.h"

#include "battle/Fight.h"
#include "battle/PlayerAttack.h"
#include "drive/Walker.h"
#include "monkey/Referee.h"
#include "state/ExitTable.h"
#include "state/Fades.h"
#include "state/InteractTrigger.h"

namespace corvie {
namespace {

constexpr Key arrows[] = {Key::Left, Key::Right, Key::Up, Key::Down};
// Repeats are weights: of nine entries three are Z and two are X.
constexpr Key buttons[] = {Key::Z, Key::Z, Key::Z, Key::Enter, Key::X, Key::X, Key::Shift, Key::C, Key::Ctrl};

} // namespace

Monkey::Monkey(Harness& game, std::uint64_t seed) : game_(game) {
    chance_.seed(seed);
    // Drawn once, after the seeding, and kept for life; kind stands twice among the four.
    temper_ = chance_.pick({Temper::kind, Temper::kind, Temper::cruel, Temper::wild});
}

void Monkey::act() {
    game_.world.keys().letGoOfAll();
    if (chance_.oneIn(temper_ == Temper::wild ? 2 : 8)) {
        hammer(chance_.whole(10, 150));
    } else if (const auto* fight = game_.world.first<objFight>()) {
        takeTurn(*fight);
    } else if (freeHeroine(game_.world)) {
        roam();
    } else {
        read();
    }
    // A whim may do nothing, as useSomething() does in a room without triggers, and this frame
    // keeps the game moving all the same.
    game_.wait(1);
}

void Monkey::roam() {
    const Room& room = game_.world.room();
    // Each bound takes the share above the last one: 130 in 500 leave the room, 150 use something,
    // 20 explore, and only a draw of exactly 500 reaches the M key.
    const int whim = chance_.whole(1, 500);
    if (whim <= 130) {
        leaveRoom();
    } else if (whim <= 280) {
        useSomething();
    } else if (whim <= 300) {
        explore();
    } else if (whim <= 330) {
        Walker(game_).walkTo({chance_.real(0, room.width), chance_.real(0, room.height)});
    } else if (whim <= 370) {
        rummage();
    } else if (whim < 500) {
        // This arrow is not released here, so Left and then Up are down together until the next
        // act().
        game_.hold(chance_.pickFrom(arrows, "arrows"));
        game_.holdFor(chance_.pickFrom(arrows, "arrows"), chance_.whole(5, 100));
    } else {
        // Read before the key goes down, and never cleared again; a press on the genocide route
        // does not set it.
        warped_ = warped_ || !global.genocide();
        game_.holdFor(Key::M, chance_.whole(1, 20));
    }
}

void Monkey::explore() {
    Point farthest = game_.player().position();
    Floor(game_.player()).findWay(farthest, [&](const Floor::Step& step) {
        if (!step.exit) farthest = step.to; // the search goes outward
        // Accepting no step makes the search run over all that she can reach. If every step is an
        // exit, she stays where she is.
        return false;
    });
    Walker(game_).walkTo(farthest);
}

/// Onward more often than back.
void Monkey::leaveRoom() {
    World& world = game_.world;
    std::vector<std::string_view> targets;
    for (const Exit& exit : exitTable()) {
        if (!world.inRoom(exit.room)) continue;
        const bool onward = world.assets().roomNumber(exit.target) > world.roomNumber();
        // With one exit onward and one back the list holds four entries, three of them onward.
        targets.insert(targets.end(), onward ? 3 : 1, exit.target);
    }
    if (world.exists<objWhiteTransfer>()) {
        targets.insert(targets.end(), 3, world.assets().roomOrder().at(world.roomNumber() + 1));
    }
    if (!targets.empty()) Walker(game_).leaveFor(chance_.pickFrom(targets, "exits"));
}

void Monkey::useSomething() {
    const auto things = game_.world.all<InteractTrigger>();
    if (things.empty()) return;
    const Instance& thing = *chance_.pickFrom(things, "things to talk to");
    Walker(game_).use(thing.typeName(), thing.shape().bounds().centre());
}

void Monkey::rummage() {
    game_.press(Key::C);
    tap({Key::Z, Key::Z, Key::Z, Key::Down, Key::Up, Key::Right, Key::X}, chance_.whole(2, 16));
}

/// Whatever holds her: a scene, a shop, the game over, the main menu.
void Monkey::read() {
    if (chance_.oneIn(4)) return game_.holdFor(Key::C, chance_.whole(5, 40));
    // Looks again before each press, so that the presses stop once she is free.
    for (int presses = 0; presses < 20 && !freeHeroine(game_.world); ++presses) {
        tap({Key::Z, Key::Z, Key::Z, Key::Z, Key::X, Key::X, Key::X, Key::Right, Key::Down}, 1);
    }
}

void Monkey::takeTurn(const objFight& fight) {
    switch (fight.gact) {
        case BattleState::none: {
            Command wanted = temper_ == Temper::cruel ? Command::fight : Command::act;
            if (temper_ == Temper::kind && (fight.spareable || chance_.oneIn(4))) wanted = Command::mercy;
            // Wanting what the cursor is already on means pressing Z at once. Otherwise each call
            // moves one step to the right, and wanted is drawn afresh each time.
            if (temper_ == Temper::wild || chance_.oneIn(12)) wanted = fight.gpos;
            return game_.press(fight.gpos == wanted ? Key::Z : Key::Right);
        }
        case BattleState::fight2: {
            const auto* line = game_.world.first<objLineDo>();
            // Until the line is centred nothing is pressed, and the frame that act() waits brings
            // the next look.
            if (line && line->centred()) game_.press(line->key());
            return;
        }
        case BattleState::act2:
        case BattleState::item: return tap({Key::Z, Key::Left, Key::Right, Key::Up, Key::Down}, 2);
        case BattleState::mercy: return tap({Key::Z, Key::Z, Key::Z, Key::Down, Key::X}, 1);
        case BattleState::fightBack: return game_.holdFor(chance_.pickFrom(arrows, "arrows"), chance_.whole(2, 25));
        default: return tap({Key::Z, Key::Z, Key::X}, 1);
    }
}

/// Any keys at once, and at any frame: this is what finds two things starting together.
void Monkey::hammer(int frames) {
    const auto flip = [&](Key key) { game_.world.keys().held(key) ? game_.release(key) : game_.hold(key); };
    for (; frames > 0; --frames) {
        // A flipped key stays as it is until it is drawn again, so presses overlap. The loop below
        // flips no button in about half of the frames, and two or more in a quarter.
        if (chance_.oneIn(5)) flip(chance_.pickFrom(arrows, "arrows"));
        while (chance_.oneIn(2)) flip(chance_.pickFrom(buttons, "buttons"));
        game_.wait(1);
    }
}

void Monkey::tap(std::initializer_list<Key> keys, int times) {
    for (; times > 0; --times) {
        game_.press(chance_.pickFrom(keys, "keys"));
        game_.wait(chance_.whole(0, 2));
    }
}

} // namespace corvie
