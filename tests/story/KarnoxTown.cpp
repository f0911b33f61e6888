/*
 * Plays the town's scenes by walking, pressing keys and reading what is said. The helpers share
 * one Playthrough: what they read goes into its transcript, and the waits written here give up
 * with a Fault instead of hanging a test. Supper has an order: sitDownWithGorlath brings up the
 * questions, askGorlath takes one at a time, and Theme::finish closes the list, after which the
 * farewell still has to be sat through.
 */
#include "story/KarnoxTown.h"

#include "dialogue/Director.h"
#include "runtime/Fault.h"
#include "state/Encounters.h"

namespace corvie::story {
namespace {

/// Reads whatever is said until that holds. These scenes end without setting her free.
void readUntil(Playthrough& play, const std::string& what, const std::function<bool()>& reached) {
    // Counts turns of the loop, each of them one readOn or one frame of waiting. If the goal
    // already holds on entry, nothing is read.
    constexpr int longestScene = 3000;
    for (int frames = 0; !reached(); ++frames) {
        if (frames == longestScene) throw Fault("she never gets to " + what);
        const auto* director = play.game.world.first<Director>();
        if (director && !director->waiting()) {
            play.transcript += readOn(play.game);
        } else {
            play.game.wait(1);
        }
    }
}

void readUntilTheQuestions(Playthrough& play) {
    readUntil(play, "the questions", [&] {
        const auto* questions = play.game.world.first<objGorlathAnswers>();
        // The list can exist without taking a choice: can drops once a question is picked, so
        // waiting for the object alone would return before the answer has been read.
        return questions && questions->can;
    });
}

void walkIntoAScene(Playthrough& play, Point place) {
    const Walk walk = Walker(play.game).walkTo(place);
    if (walk.end != Walk::End::scene) throw Fault("nobody stops her: " + walk.account);
}

} // namespace

void sitDownWithGorlath(Playthrough& play) {
    walkIntoAScene(play, {700, 330});
    readUntilTheQuestions(play);
}

void askGorlath(Playthrough& play, Theme theme) {
    const auto* questions = play.game.world.first<objGorlathAnswers>();
    if (!questions) throw Fault("the questions are not up in " + play.game.world.room().name);
    for (int step = 1; questions->underCursor() != theme; ++step) {
        // A cursor that does not go round would otherwise keep the test waiting for ever.
        if (step > 100) throw Fault("the cursor never comes to question " + std::to_string(static_cast<int>(theme)));
        // Steps 1 to 3 press Down and step 4 presses Right, so the search is not confined to the
        // questions that Down reaches.
        play.game.press(step % 4 == 0 ? Key::Right : Key::Down);
    }
    play.game.press(Key::Z);
    // No list comes back after finish, and waiting for one would end in a Fault.
    if (theme != Theme::finish) readUntilTheQuestions(play);
}

void dineWithGorlath(Playthrough& play, const std::vector<Theme>& questions) {
    sitDownWithGorlath(play);
    for (const Theme theme : questions) askGorlath(play, theme);
    askGorlath(play, Theme::finish);
    play.sitThrough();
}

void buyFromTheShop(Playthrough& play, int row) {
    Harness& game = play.game;
    const auto press = [&](Key key) {
        game.press(key);
        game.wait(60);
    };
    play.walkTo({350, 150});
    game.hold(Key::Up);
    // Up stays held while this waits, because she has to keep walking until objShop appears. It is
    // released before the menu is used, where Up moves the cursor.
    readUntil(play, "the shop", [&] { return game.world.exists("objShop"); });
    game.release(Key::Up);
    game.wait(60);

    press(Key::Z);
    for (int i = 0; i < row; ++i) press(Key::Down);
    press(Key::Z);
    press(Key::Z);                                                      // Yes
    for (const Key key : {Key::X, Key::Up, Key::Z, Key::Z}) press(key); // back, round to QUIT, and her farewell
    play.sitThrough();
}

void leaveTheDiner(Playthrough& play) {
    play.goThrough({"rmDTBegin"});
}

void walkToTheDuel(Playthrough& play) {
    play.goThrough({"rmDTZoltBattle"});
    walkIntoAScene(play, {1300, 320});
    readUntil(play, "the duel", [&] { return play.game.world.exists<objToFight>(); });
}

void takeTheNorthRoad(Playthrough& play) {
    play.goThrough({"rmDTUpper", "rmDTQelmor", "rmCredits"});
}

} // namespace corvie::story
