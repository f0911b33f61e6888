/*
 * Plays battles by pressing keys and reading the battle's state back from the world. Each move
 * goes through choose, which waits for the player's turn, walks to a button and confirms it; the
 * move then makes its own selection and ends in awaitTurn, which sits out the enemy's turn. kill
 * and befriend repeat moves until awaitTurn finds no battle left. A wait that runs too long or a
 * choice that cannot be made throws a Fault.
 */
#include "drive/Fighter.h"

#include <algorithm>

#include "battle/PlayerAttack.h"
#include "drive/Dodging.h"
#include "menus/Inventory.h"
#include "menus/ItemTable.h"
#include "runtime/Fault.h"

namespace corvie {
namespace {

constexpr int patience = 20000; ///< frames
constexpr int turnLimit = 60;
constexpr int lowHp = 8;

/// The act that leads to sparing, or else the last one that counts for anything yet.
int kindestAct(const objFight& fight) {
    const auto& acts = fight.row().acts;
    for (int number = 1; number <= std::ssize(acts); ++number) {
        if (std::ranges::any_of(acts[number - 1], &ActStage::spareable) && fight.enemy().counts(number)) return number;
    }
    // Searched from the back and stopping short of 1, which is the fallback whether or not it
    // counts.
    for (auto number = static_cast<int>(acts.size()); number > 1; --number) {
        if (fight.enemy().counts(number)) return number;
    }
    return 1;
}

} // namespace

bool Fighter::awaitTurn() {
    Dodger dodger(game_);
    for (int frame = 0; frame < patience; ++frame) {
        const objFight* fight = battle();
        const bool lastWords = game_.world.exists("objBorvalDeathScene");
        // objToFight stands for a battle on its way, so the time before objFight exists is not
        // taken for the end.
        if (!fight && !lastWords && !game_.world.exists("objToFight")) return false;
        if (fight && fight->gact == BattleState::none && fight->canDo()) return true;

        const BattleState state = fight ? fight->gact : BattleState::none;
        const bool reading = state == BattleState::act3 || state == BattleState::talkBack || state == BattleState::won;
        // Without a fight the state is none and reading is false, so fight is not null past that
        // test.
        if (reading && fight->canDo() && fight->textM().complete()) {
            transcript += fight->textM().text() + '\n';
            game_.press(Key::Z);
        } else if (lastWords) {
            game_.press(Key::Z);
        } else if (state == BattleState::fightBack && dodges) {
            dodger.steerOneFrame();
        } else {
            // Arrows held while dodging must not carry over into the menus.
            dodger.letGo();
            game_.wait(1);
        }
    }
    throw Fault("the battle never gives the player her turn");
}

void Fighter::confirm() {
    if (!game_.waitUntil([&] { return !battle() || battle()->canDo(); })) throw Fault("the battle takes no key");
    game_.press(Key::Z);
}

void Fighter::choose(Command command) {
    if (!awaitTurn()) throw Fault("there is no battle in " + game_.world.room().name);
    for (int presses = 0; battle()->gpos != command; ++presses) {
        if (presses > 5) throw Fault("the battle has no such button");
        game_.press(Key::Right);
    }
    confirm();
}

void Fighter::strike() {
    choose(Command::fight);
    confirm();
    const auto centred = [&] {
        const auto* line = game_.world.first<objLineDo>();
        return line && line->centred();
    };
    if (!game_.waitUntil(centred)) throw Fault("no attack line crosses the target");
    game_.press(game_.world.first<objLineDo>()->key());
    awaitTurn();
}

void Fighter::act(int number) {
    choose(Command::act);
    confirm();
    // Up and Left bring the cursor to the top left of a grid two wide. From there 0 needs no more,
    // 1 goes right, 2 down, 3 down and right; a higher number would land on the same cells as 2 or
    // 3.
    for (const Key key : {Key::Up, Key::Left}) game_.press(key);
    if (number >= 2) game_.press(Key::Down);
    if (number % 2 == 1) game_.press(Key::Right);
    confirm();
    awaitTurn();
}

void Fighter::useItem(int slot) {
    choose(Command::item);
    for (int presses = 0; battle()->itpos != slot; ++presses) {
        if (presses > std::ssize(global.item)) throw Fault("there is no item in that slot");
        game_.press(battle()->itpos < slot ? Key::Down : Key::Up);
    }
    confirm();
    awaitTurn();
}

void Fighter::spare() {
    choose(Command::mercy);
    if (battle()->mpos != 0) game_.press(Key::Up);
    confirm();
    // A battle still in the mercy state after the key has refused it.
    if (battle() && battle()->gact == BattleState::mercy) throw Fault(battle()->row().name + " will not be spared");
    awaitTurn();
}

void Fighter::flee() {
    choose(Command::mercy);
    // Asked only after choose, which has made sure that there is a battle.
    if (!battle()->row().fleeable) throw Fault("there is no fleeing from " + battle()->row().name);
    if (battle()->mpos != 1) game_.press(Key::Down);
    confirm();
    awaitTurn();
}

bool Fighter::eatIfBelow(int hp) {
    // Takes the first slot that will do, not the best fit, and eats at most once a call since that
    // spends the turn.
    for (int slot = 0; global.hp < hp && slot < countItems(global.item); ++slot) {
        const Item* item = findItem(global.item[slot]);
        // The carrot is wanted elsewhere, and hardly worth a turn.
        if (!item || !item->heals() || item->amount < 5) continue;
        useItem(slot);
        return true;
    }
    return false;
}

void Fighter::kill() {
    for (int turn = 0; awaitTurn(); ++turn) {
        // Turns spent eating count too: 61 moves are made, and a 62nd turn throws.
        if (turn > turnLimit) throw Fault(battle()->row().name + " cannot be killed");
        if (!eatIfBelow(lowHp)) strike();
    }
}

void Fighter::befriend() {
    for (int turn = 0; awaitTurn(); ++turn) {
        const objFight& fight = *battle();
        if (turn > turnLimit) throw Fault(fight.row().name + " cannot be won over");
        if (fight.spareable) {
            spare();
        } else if (!eatIfBelow(lowHp)) {
            act(kindestAct(fight));
        }
    }
}

} // namespace corvie
