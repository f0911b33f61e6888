#pragma once

#include <string>

#include "battle/Fight.h"
#include "drive/Harness.h"

namespace corvie {

/// Plays a battle by keys alone. Each move waits for the player's turn, makes the move, and then reads and dodges until
/// it is her turn again or the battle is over. Throws a Fault where a player would be stuck.
class Fighter {
public:
    explicit Fighter(Harness& game) : game_(game) {}

    /// Whether the soul is steered at all.
    bool dodges = true;
    /// Every text read so far, each followed by a line break.
    std::string transcript;

    /// Waits out the way into a battle and the enemy's turn. False once there is no battle any more.
    bool awaitTurn();
    /// FIGHT, stopping the line in the middle.
    void strike();
    /// 0 is Check, 1 the act beside it, 2 the one under it.
    void act(int number);
    void useItem(int slot);
    void spare();
    void flee();
    /// Eats something if she has less HP than that and anything to eat.
    bool eatIfBelow(int hp);

    /// Strikes until the battle is over, eating when she must.
    void kill();
    /// Tries the acts until the enemy can be spared, and spares it.
    void befriend();

private:
    objFight* battle() const { return game_.world.first<objFight>(); }
    void choose(Command command);
    void confirm();

    Harness& game_;
};

} // namespace corvie
