#pragma once

#include <algorithm>
#include <string>

#include "drive/Fighter.h"
#include "runtime/Fault.h"

namespace corvie {

/// A bare room in which battles are started.
struct Arena {
    Harness game;
    Fighter fighter{game};

    /// Goes into that battle the usual way, up to the player's first turn. Throws a Fault that names the enemy, and
    /// what the battle said, if it is over before her turn comes (nobody came).
    void meet(int enemyIndex, int area = 1) {
        const std::size_t read = fighter.transcript.size();
        if (approach(enemyIndex, area)) return;
        std::string said = fighter.transcript.substr(read);
        std::ranges::replace(said, '\n', ' ');
        while (!said.empty() && said.back() == ' ') said.pop_back();
        throw Fault("the battle against enemy " + std::to_string(enemyIndex) + " in area " + std::to_string(area) +
                    " is over before her turn: \"" + said + '"');
    }

    /// The same where the battle may be over before her turn: whether it gives her one.
    bool approach(int enemyIndex, int area = 1) {
        game.enterTestRoom();
        global.area = area;
        global.enemyIndex = enemyIndex;
        game.world.make("objToFight", game.player().position());
        return fighter.awaitTurn();
    }

    /// Null once the battle is over.
    objFight* fight() { return game.world.first<objFight>(); }
};

} // namespace corvie
