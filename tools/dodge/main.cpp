// Plans one enemy turn ahead on many seeds and says, for each, whether a way through it exists, how close its closest
// call is, and how few hits a player must take; then plays the plan, and the reactive dodger, in equal battles.

#include <iostream>
#include <stdexcept>
#include <string>

#include "battle/BattleBox.h"
#include "battle/Fight.h"
#include "battle/Soul.h"
#include "drive/Dodging.h"
#include "drive/Fighter.h"
#include "drive/Foresight.h"
#include "state/GlobalState.h"

namespace corvie {
namespace {

struct Options {
    int enemy = 0;
    std::string starter;
    Route route = Route::neutral;
    int frames = 0; ///< the turn's length
};

/// A battle against the enemy up to its turn, which that starter opens, with the soul in the middle of the box.
struct Turn {
    Harness game;
    Fighter fighter{game};
    int hits = 0;

    Turn(const Options& options, std::uint64_t seed) {
        game.newGame();
        global.route = options.route;
        game.enterTestRoom();
        global.area = 1;
        global.enemyIndex = options.enemy;
        game.world.make("objToFight", game.player().position());
        fighter.awaitTurn();
        objFight& fight = *game.world.first<objFight>();
        game.world.chance().seed(seed);
        fight.box().narrow();
        game.world.make<objSoul>(fight.boxCentre());
        game.wait(40);
        game.world.make(options.starter, fight.boxCentre());
        fight.beginAttack(options.frames);
        game.afterFrame = [this] {
            if (global.hp < global.hpMax) ++hits;
            global.hp = global.hpMax;
        };
    }
};

int dodgedHits(const Options& options, std::uint64_t seed) {
    Turn turn(options, seed);
    Dodger dodger(turn.game);
    while (turn.game.world.exists<objSoul>()) dodger.steerOneFrame();
    return turn.hits;
}

void survey(const Options& options, std::uint64_t seed) {
    Foresight::Plan plan;
    double margin = 0;
    double marginAtFullPace = 0;
    {
        Turn turn(options, seed);
        const Foresight foresight(turn.game);
        margin = foresight.widestMargin();
        plan = foresight.leastHurt();
    }
    {
        Turn turn(options, seed);
        marginAtFullPace = Foresight(turn.game, false).widestMargin();
    }
    Turn replay(options, seed);
    run(replay.game, plan.course);
    std::cout << "seed " << seed << ": " << (margin >= 0 ? "a way through, clear by " : "no way through, short by ")
              << std::abs(margin) << " px (without X " << marginAtFullPace << "); fewest hits " << plan.hits
              << ", played " << replay.hits << "; the reactive dodger takes " << dodgedHits(options, seed) << std::endl;
}

Route routeNamed(const std::string& name) {
    if (name == "pacifist") return Route::pacifist;
    if (name == "neutral") return Route::neutral;
    if (name == "genocide") return Route::genocide;
    throw std::invalid_argument("there is no route called " + name + ": pacifist, neutral or genocide");
}

} // namespace
} // namespace corvie

int main(int argc, char** argv) try {
    if (argc != 7) {
        std::cerr << "usage: corvie-dodge ENEMY STARTER ROUTE FRAMES FIRST_SEED LAST_SEED\n"
                     "  e.g. corvie-dodge 7 objBorvalAttack1 genocide 350 1 20\n";
        return 2;
    }
    const corvie::Options options{std::stoi(argv[1]), argv[2], corvie::routeNamed(argv[3]), std::stoi(argv[4])};
    for (auto seed = std::stoull(argv[5]); seed <= std::stoull(argv[6]); ++seed) corvie::survey(options, seed);
    return 0;
} catch (const std::exception& fault) {
    std::cerr << "corvie-dodge: " << fault.what() << '\n';
    return 2;
}
