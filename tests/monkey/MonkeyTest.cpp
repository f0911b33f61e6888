/*
 * Lets the monkey play at random and checks the tools that watch it. One test plays a short bout
 * from each known start. Another records a bout as a tape and runs the tape's script in a second
 * game, which must end in the same state. The last two put her into bad states by hand and compare
 * what the Referee says of them.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "drive/Script.h"
#include "monkey/Expedition.h"
#include "monkey/Monkey.h"
#include "monkey/Referee.h"
#include "monkey/Tape.h"
#include "runtime/Fault.h"
#include "state/Overworld.h"

namespace corvie {
namespace {

/// `corvie-monkey SEED FRAMES` is the long run.
TEST(Monkey, AShortBoutFromEachKnownStartMeetsNoMishap) {
    // Seeds run from 1, one to a start, so a failure names the seed that brings it back.
    for (std::uint64_t seed = 0; const Start& start : knownStarts()) {
        const auto mishap = Expedition(++seed, {start}).playBout(600);
        EXPECT_FALSE(mishap) << "seed " << seed << ": " << mishap->account << '\n' << mishap->script;
    }
}

TEST(Monkey, ItsTapePlaysTheSameGameAgain) {
    Tape tape;
    const auto outcome = [](Harness& game) {
        return std::tuple(game.world.room().name, game.world.chance().whole(0, 1'000'000), global.hp, global.event);
    };
    const auto played = [&] {
        Harness game;
        game.afterFrame = [&] { tape.frame(game.world.keys()); };
        // A tape holds only commands and the keys of each frame, so these commands must match the
        // direct calls below them or the replay sets out from another state.
        tape.command("newgame\nset event 10\nroom rmRRHTown 80 360");
        game.newGame();
        global.event = StoryEvent::thrownOverSpikes;
        game.enterRoom("rmRRHTown", {80, 360});
        // The frame number is tested between acts, so the bout may run past 2000 if an act takes
        // several frames.
        for (Monkey monkey(game, 1); game.world.frameNumber() < 2000;) monkey.act();
        return outcome(game);
    }();
    Harness game;
    std::istringstream script(tape.script());
    ASSERT_EQ(runScript(game, script, std::cout, std::cerr), 0);
    EXPECT_EQ(outcome(game), played);
}

using Refereeing = Overworld;

TEST_F(Refereeing, EachBadStateIsCalled) {
    // An empty text means that no fault is expected.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] {}, ""},
        {[&] { player().canMove = false, player().freeIn(500); }, ""},
        {[&] { player().freeze(); }, "she is frozen, and nothing frees her"},
        {[&] { player().x = 110; }, "she is left inside a wall"},
        {[&] { player().x = -100; }, "she is left outside the room"},
        {[&] { player().alpha = 0; }, "she is left unseen"},
    };
    for (const auto& [mischief, expected] : cases) {
        // The wall spans x from 100 to 120, so 110 is inside it and her start at 320 is clear.
        game.enterTestRoom({320, 240}, {wall({100, 0, 120, 480})});
        Referee referee(game);
        game.afterFrame = [&] { referee.watch(); };
        mischief();
        std::string called;
        try {
            referee.demandControl();
            game.wait(5);
        } catch (const Fault& fault) {
            called = fault.what();
        }
        // The hook refers to this round's referee, so it is cleared before the referee goes.
        game.afterFrame = nullptr;
        EXPECT_EQ(called, expected);
    }
}

TEST_F(Refereeing, SheIsShutInWhenAWallCutsHerOffFromTheExit) {
    for (const bool walled : {false, true}) {
        enterAs("rmRRHSavePoint2", {320, 320}, {rect("objRoomTo", {0, 280, 20, 400})});
        if (walled) game.world.make(wall({100, -200, 120, 700}));
        EXPECT_EQ(Referee(game).shutIn(), walled);
    }
}

} // namespace
} // namespace corvie
