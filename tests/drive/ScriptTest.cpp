/*
 * Runs driver commands from strings and compares the status and the printed text exactly. Most
 * tests go through a helper that gives each script a fresh game and calls runScript directly;
 * those about help, the greeting and the arguments call runDriver, which also takes the argument
 * list and whether the input is a terminal. Status 0 stands for a script that ran through, 2 for a
 * line or an argument list that was refused.
 */
#include "drive/Script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "drive/Harness.h"
#include "runtime/Keyboard.h"

namespace corvie {
namespace {

// Output and complaints share one stream, so a test sees them in the order in which they were
// written, and an unexpected complaint breaks the comparison.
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
    // One press of Up takes her from y 600 to 594, and the 1 after it says that she may walk.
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
        // The bad line stands second, hence the number in the message. The print after it must
        // leave no trace: the exact comparison below fails if the script goes on.
        const auto [status, out] = drive("seed 2\n" + line + "\nprint hp\n");
        EXPECT_EQ(status, 2);
        EXPECT_EQ(out, "line 2 is not understood: " + line + '\n');
    }
}

TEST(Driver, HelpNamesEachCommandAndEveryKeyThatItTakes) {
    std::istringstream nothing;
    std::ostringstream help;
    std::ostringstream errors;
    EXPECT_EQ(runDriver({"--help"}, nothing, true, help, errors), 0);
    EXPECT_EQ(errors.str(), "");
    for (const char* line : {"\n  press KEY ", "\n  use OBJECT ", "\n  print WHAT ",
                             "player: her x, her y, and 1 if she may walk or 0 if not"}) {
        EXPECT_NE(help.str().find(line), std::string::npos) << line;
    }

    // The heading "KEY is one of:" is 14 characters long, so this starts just behind it. All that
    // follows is read as key names, which means the list has to stay the last thing in the help.
    const std::string keys = help.str().substr(help.str().find("KEY is one of:") + 14);
    std::istringstream names(keys);
    std::string presses;
    int count = 0;
    for (std::string name; names >> name; ++count) {
        const auto key = keyNamed(name);
        ASSERT_TRUE(key) << name;
        // A name has to survive the way to a key and back, so a mere alias in the help would fail.
        EXPECT_EQ(keyName(*key), name);
        presses += "press " + name + '\n';
    }
    // The value of Key::Other serves as the number of keys before it, so one that the help leaves
    // out shows up here.
    EXPECT_EQ(count, static_cast<int>(Key::Other));
    // Each listed key is pressed in a single script, which must run through without printing
    // anything.
    EXPECT_EQ(drive(presses), std::pair(0, std::string()));
    EXPECT_EQ(keys.find("Escape"), std::string::npos);
}

TEST(Driver, SaysThatItReadsATerminalAndNothingToAPipe) {
    for (const bool terminal : {true, false}) {
        std::istringstream script("print room\n");
        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_EQ(runDriver({}, script, terminal, out, errors), 0);
        EXPECT_EQ(out.str(), "rmWarning\n");
        // The greeting is expected just when the input is a terminal; with a pipe the comparison
        // must come out false.
        EXPECT_EQ(errors.str().starts_with("corvie-drive: reading commands from standard input"), terminal)
            << errors.str();
    }
    std::istringstream nothing;
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(runDriver({"one", "two"}, nothing, true, out, errors), 2);
    EXPECT_TRUE(errors.str().starts_with("usage: corvie-drive [SCRIPT]\n")) << errors.str();
}

} // namespace
} // namespace corvie
