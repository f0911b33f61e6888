/*
 * Plays the game through key presses: the public errands hand a step for a Walker to persist,
 * which first sees through whatever scene is on and then tries the step, again and again while it
 * is interrupted. sitThrough is the loop beneath, looking at the world afresh on each pass and
 * choosing to answer, read, fight, return or wait. Pages that are read gather in transcript, and
 * both loops are bounded so that a hang becomes a Fault.
 */
#include "story/Playthrough.h"

#include "dialogue/Director.h"
#include "runtime/Fault.h"
#include "state/Encounters.h"
#include "state/Fades.h"
#include "state/HandOvers.h"
#include "state/Variables.h"

namespace corvie {
namespace {

constexpr int mostInterruptions = 100;
constexpr int longestScene = 10000;

} // namespace

void Playthrough::goThrough(std::initializer_list<std::string_view> rooms) {
    for (const std::string_view room : rooms) {
        persist([&](Walker& walker) { return walker.leaveFor(room); });
    }
}

void Playthrough::walkTo(Point place) {
    persist([&](Walker& walker) { return walker.walkTo(place); });
}

// The answers reach only the scene after the press; a question met on the way there gets the left
// answer.
void Playthrough::use(std::string_view typeName, std::vector<Answer> answers, std::optional<Point> near) {
    persist([&](Walker& walker) { return walker.use(typeName, near); });
    sitThrough(std::move(answers));
}

void Playthrough::save(AfterSaving then) {
    persist([&](Walker& walker) { return walker.use("objSavePoint"); });
    transcript += readOn(game);
    game.wait(2);
    game.press(Key::Z);
    if (!game.shows("File Saved")) throw Fault("the game is not saved in " + game.world.room().name);
    if (then == AfterSaving::quit) game.press(Key::Right);
    game.press(Key::Z);
}

void Playthrough::sitThrough(std::vector<Answer> answers) {
    World& world = game.world;
    const auto& handOvers = world.provided<HandOvers>();
    std::size_t asked = 0;
    // This bounds passes and not frames of the game, since one pass may play a whole battle.
    for (int frames = 0; frames < longestScene; ++frames) {
        const auto* player = world.first<objMainChar>();
        const auto* director = world.first<Director>();
        if (world.exists(handOvers.gameOver)) throw GameOver("the game is over in " + world.room().name);
        if (director && director->canAnswer()) {
            answer(game, asked < answers.size() ? answers[asked] : Answer::left);
            ++asked;
        } else if (director && !(director->waiting() && director->talkEnd())) {
            transcript += readOn(game);
        } else if (world.exists<objToFight>() || world.exists(handOvers.battle)) {
            fight(game);
        } else if (player && player->canMove && !world.exists<objRoomIntro>()) {
            return;
        } else {
            game.wait(1);
        }
    }
    throw Fault("she is never set free in " + world.room().name + " at event " + storyEventText(global.event));
}

void Playthrough::persist(const std::function<Walk(Walker&)>& errand) {
    Walker walker(game);
    for (int tries = 0; tries < mostInterruptions; ++tries) {
        sitThrough();
        const Walk walk = errand(walker);
        if (walk) return;
        // Trying again cannot open a way that is not there, so only the other failed ends go round
        // once more.
        if (walk.end == Walk::End::noWay) throw Fault(walk.account);
    }
    throw Fault("she is held up again and again in " + game.world.room().name);
}

} // namespace corvie
