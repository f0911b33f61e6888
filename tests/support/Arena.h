#pragma once

#include "drive/Fighter.h"

namespace corvie {

/// A bare room in which battles are started.
struct Arena {
    Harness game;
    Fighter fighter{game};

    /// Goes into that battle the usual way, up to the player's first turn.
    void meet(int enemyIndex, int area = 1) {
        game.enterTestRoom();
        global.area = area;
        global.enemyIndex = enemyIndex;
        game.world.make("objToFight", game.player().position());
        fighter.awaitTurn();
    }

    /// Null once the battle is over.
    objFight* fight() { return game.world.first<objFight>(); }
};

} // namespace corvie
