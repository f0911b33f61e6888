/*
 * Plays each route once and checks which rooms were entered and what the global state was at the
 * credits. The hook and the overlap watcher are in place before play starts, so they see it from
 * the first frame.
 */
#include <gtest/gtest.h>

#include <set>

#include "state/Variables.h"
#include "story/SceneOverlaps.h"
#include "story/WholeGame.h"

namespace corvie::story {
namespace {

class WholeGame : public testing::TestWithParam<Route> {};

TEST_P(WholeGame, IsPlayedByKeysAloneFromTheWarningToTheRestart) {
    Harness game;
    game.host.currentMonth = 10; // every door opens in October
    std::set<std::string> visited;
    GlobalState atTheCredits;
    game.afterFrame = [&] {
        // The insertion succeeds only on a room's first frame, so the state is copied once, on
        // entering the credits, before the restart can touch it.
        if (visited.insert(game.world.room().name).second && game.world.inRoom("rmCredits")) atTheCredits = global;
    };

    const SceneOverlaps overlaps(game.world);

    playTheWholeGame(game, GetParam());

    EXPECT_TRUE(game.world.inRoom("rmWarning"));
    EXPECT_EQ(atTheCredits.name, "Wren");
    EXPECT_EQ(atTheCredits.route, GetParam());
    EXPECT_EQ(atTheCredits.borvalAlive, GetParam() == Route::pacifist);
    EXPECT_EQ(atTheCredits.sandmanLevel == 6, GetParam() == Route::pacifist);
    for (const std::string& room : game.assets.roomOrder()) {
        const bool hidden = room == "rmPassword" || room == "rmWorkshop";
        const bool shut = room == "rmDTSpindras" && GetParam() == Route::genocide;
        // Works both ways: a hidden or shut room fails the test if it is entered.
        EXPECT_EQ(visited.contains(room), !hidden && !shut) << room;
    }
    // Where two blocks are live at once, only the later one's words show, and the order of the scenes decides.
    EXPECT_EQ(overlaps.seen(), "") << "two blocks were live at once";
}

// The names become part of the test names, so routeName must give distinct ones without spaces or
// dashes.
INSTANTIATE_TEST_SUITE_P(OnEachRoute, WholeGame, testing::Values(Route::pacifist, Route::neutral, Route::genocide),
                         [](const auto& test) { return std::string(routeName(test.param)); });

} // namespace
} // namespace corvie::story
