#include "drive/Script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "drive/Harness.h"

namespace corvie {
namespace {

std::pair<int, std::string> drive(const std::string& commands) {
    Harness game;
    std::istringstream script(commands);
    std::ostringstream out;
    const int status = runScript(game, script, out, out);
    return {status, out.str()};
}

TEST(Driver, SetsPlaysAndReports) {
    const auto [status, out] = drive(R"(
        newgame
        set item2 Alley Key
        set route Neutral
        set event 2
        room rmRRHZibmet 320 600
        wait 15
        press Up
        print room
        print player
        print item2
        print route
        print count objMainChar)");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "rmRRHZibmet\n320 594 1\nAlley Key\nNeutral\n1\n");
}

TEST(Driver, UsesAThingAsSoonAsSheHasGotUp) {
    const auto [status, out] = drive(R"(
        newgame
        room rmRRHBegin 300 181
        wait 700
        use objPillar
        print count objGLOBALDIALOGUE)");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "1\n");
}

TEST(Driver, StopsAtALineThatItDoesNotUnderstand) {
    for (const std::string line : {"dance", "wait", "wait 1 2", "press Turbo", "set hp much", "set candy 2", "month 13",
                                   "room rmNowhere 0 0", "create objNothing 0 0", "print nothing"}) {
        const auto [status, out] = drive("seed 2\n" + line + "\nprint hp\n");
        EXPECT_EQ(status, 2);
        EXPECT_EQ(out, "line 2 is not understood: " + line + '\n');
    }
}

} // namespace
} // namespace corvie
