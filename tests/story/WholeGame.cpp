/*
 * Plays a complete run on one route as a fixed chain of scene steps, each taking up where the one
 * before left off, so their order matters. A Journey holds the route and the Playthrough, whose
 * battles come back to fight(), where the route decides who dies. Where a death is planned or
 * likely, a save comes first and getUpAgain() returns her to it. Waits and retries that run out
 * throw a Fault.
 */
#include "story/WholeGame.h"

#include "drive/Fighter.h"
#include "runtime/Fault.h"
#include "story/Caves.h"
#include "story/Desert.h"
#include "story/FrontEnd.h"
#include "story/House.h"
#include "story/KarnoxTown.h"
#include "story/OldTown.h"
#include "story/Ruins.h"

namespace corvie::story {
namespace {

constexpr int carrotRow = 3;

class Journey {
public:
    // The callback keeps this object's address, so a Journey must stay where it was built.
    Journey(Harness& game, Route route) : route_(route), play_(game, [this](Harness&) { fight(); }) {}

    void play() {
        frontend::beginGame(play_.game, "Wren");
        crossTheRuins();
        faceTheKing();
        crossTheDesert();
        goUnderground();
        play_.goThrough({"rmDTBegin"});
        if (route_ != Route::genocide) dine();
        if (route_ == Route::pacifist) finishTheSandman();
        loseTheDuel();
        takeTheNorthRoad(play_);
        if (!play_.game.waitUntil([&] { return play_.game.world.inRoom("rmWarning"); }))
            throw Fault("the roll never ends");
    }

private:
    void fight() {
        Fighter fighter(play_.game);
        if (!fighter.awaitTurn()) return;
        // Counts on the neutral route only: with global.kills at 1 a common enemy is killed, at 2
        // it is befriended, while borval dies at any count and the dummy at none. Genocide kills
        // even the dummy.
        const bool victim =
            global.enemyIndex == enemy::borval || (global.enemyIndex != enemy::dummy && global.kills < 2);
        const bool kills = route_ == Route::genocide || (route_ == Route::neutral && victim);
        kills ? fighter.kill() : fighter.befriend();
    }

    /// Reads the game over, which ends at the last save.
    void getUpAgain() {
        Harness& game = play_.game;
        if (!game.waitUntil([&] { return game.world.exists("objSoulDie"); })) throw Fault("she does not die");
        for (int presses = 0; game.world.exists("objSoulDie"); ++presses) {
            if (presses > 1000) throw Fault("the game over never ends");
            game.press(Key::Z);
        }
    }

    /// Paces up and down until so many monsters have died, or she is too weak to go on.
    void hunt(const int& monstersLeft, Point from, Point to) {
        // The count is held by reference, so battles met on the walk lower it. With hpMax at 20
        // she goes on at 11 hp and stops at 10, even if monsters are left.
        for (int laps = 0; monstersLeft > 0 && global.hp > global.hpMax / 2; ++laps) {
            if (laps > 500) throw Fault("nobody comes in " + play_.game.world.room().name);
            play_.walkTo(laps % 2 == 0 ? from : to);
        }
    }

    void crossTheRuins() {
        wakeAndMeetZib(play_);
        play_.save();
        followTheKing(play_);
        passTheKingsLessons(play_);
        play_.save(Playthrough::AfterSaving::quit);
        frontend::continueGame(play_.game);
        crossTheDarkRooms(play_);
        enterTheTown(play_);
        play_.save();
        seeTheLowerTown(play_);
        play_.save();
        // A hunt may end early because she is weak, so every round closes with a save. The loop
        // has no bound of its own and relies on her hp being above half again.
        while (route_ == Route::genocide && global.area1monsters > 0) {
            play_.goThrough({"rmRRHTown"});
            hunt(global.area1monsters, {2200, 360}, {1500, 360});
            play_.goThrough({"rmRRHTown2"});
            play_.save();
        }
        visitTheGhost(play_);
        play_.save();
        crossTheSteamWorks(play_);
        walkWithZib(play_);
    }

    void faceTheKing() {
        searchTheHouse(play_);
        fleeThroughTheBasement(play_);
        play_.save();
        // Each defeat returns to the save above and replays both steps of getPastTheKing(). Eleven
        // defeats are got over; the twelfth throws.
        for (int defeats = 0; !getPastTheKing(); ++defeats) {
            if (defeats > 10) throw Fault("the king cannot be beaten");
            getUpAgain();
        }
    }

    bool getPastTheKing() {
        try {
            provokeTheKing(play_);
            leaveTheRuins(play_);
            return true;
        } catch (const GameOver&) {
            return false;
        }
    }

    void crossTheDesert() {
        play_.sitThrough();
        meetTheBrothers(play_, route_ == Route::pacifist ? hugHim : doNotHug);
        play_.save();
        // Done straight after a save, so the death leads back here and the quiz can still be
        // passed below.
        if (route_ == Route::neutral) failTheQuiz();
        visitTheCliffside(play_);
        sitTheQuiz(play_);
        passTheGuard(play_);
        while (route_ == Route::genocide && global.area2monsters > 0) {
            hunt(global.area2monsters, {660, 300}, {1100, 300});
            play_.goThrough({"rmDHoundel", "rmDSecondMeet", "rmDSavePoint"});
            play_.save();
            // Leads back to where the hunt's two points lie, for the next round or the scenes
            // after the loop.
            play_.goThrough({"rmDSecondMeet", "rmDHoundel", "rmDThreeWays"});
        }
        visitTheSandman(play_);
        crossTheGeysers(play_);
        solveTheMaze(play_);
    }

    void failTheQuiz() {
        try {
            sitTheQuiz(play_, {Answer::left});
        } catch (const GameOver&) {
            return getUpAgain();
        }
        // Reached only if the quiz ends without a GameOver.
        throw Fault("Zolt accepts a wrong answer");
    }

    void goUnderground() {
        walkToTheFerry(play_);
        play_.save();
        if (route_ == Route::neutral) {
            wreckTheBoat(play_);
            getUpAgain();
        }
        rideTheFalls(play_);
        openTheBackWay(play_);
        crossTheCaves(play_);
        visitFritlow(play_);
        outlastTheMachine(play_);
        leaveTheCaves(play_);
    }

    void dine() {
        std::vector<Theme> questions;
        // Other routes skip the loop and dine with no questions. The cast needs 0 to 6 to be
        // values of Theme.
        for (int theme = 0; route_ == Route::pacifist && theme < 7; ++theme)
            questions.push_back(static_cast<Theme>(theme));
        dineWithGorlath(play_, questions);
        buyFromTheShop(play_, route_ == Route::pacifist ? carrotRow : 0);
        leaveTheDiner(play_);
    }

    /// All the way back with the carrot, and down again by the back way.
    void finishTheSandman() {
        play_.save();
        play_.goThrough({"rmDUEnd", "rmDUZoltPuzzle", "rmDUFritlow", "rmDUDoubleTrouble", "rmDUSpikefall",
                         "rmDUToxinfall", "rmDUBackway", "rmDUndergroundEntrance"});
        play_.save();
        play_.goThrough({"rmDGorlStation", "rmDGeyserPuzzle", "rmDGeyserRoom1", "rmDThreeWays"});
        visitTheSandman(play_);
        play_.goThrough({"rmDGeyserRoom1", "rmDGeyserPuzzle", "rmDGorlStation", "rmDUndergroundEntrance"});
        play_.save();
        // Ends in rmDTBegin, the room from which genocide, too, goes on to the duel.
        play_.goThrough({"rmDUBackway", "rmDUToxinfall", "rmDUSpikefall", "rmDUDoubleTrouble", "rmDUFritlow",
                         "rmDUZoltPuzzle", "rmDUEnd", "rmDTBegin"});
    }

    /// It cannot be won.
    void loseTheDuel() {
        play_.save();
        walkToTheDuel(play_);
        Fighter fighter(play_.game);
        // A Fighter of its own, since fight() would try to kill or befriend. Without dodging she
        // is worn down; if she still stands after 100 turns, getUpAgain() throws.
        fighter.dodges = false;
        for (int turn = 0; turn < 100 && fighter.awaitTurn(); ++turn) fighter.act(0);
        getUpAgain();
    }

    Route route_;
    Playthrough play_;
};

} // namespace

void playTheWholeGame(Harness& game, Route route) {
    Journey(game, route).play();
}

} // namespace corvie::story
