/*
 * Checks that the save file gives back what was put into it and survives trouble: awkward values,
 * damaged contents, a write that fails and a process killed while saving. The tests write a file
 * through IniFile or by hand, then read it with a fresh IniFile or compare its bytes.
 */
#include "runtime/IniFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "drive/Harness.h"
#include "support/Files.h"

namespace corvie {
namespace {

class IniFileTest : public testing::Test {
protected:
    FakeHost host;
    // Made from `host`, so it must stay declared after it.
    const std::string path = host.savePath("saveData.ini");
};

TEST_F(IniFileTest, EveryValueReadsBackAndUnknownKeysAreKept) {
    writeFile(path, "[Other]\nkept = as it was\n");
    // Each could be mistaken for the file's own syntax: outer blanks, quotes, separators, comment
    // signs, line breaks, backslashes, a section heading, and bytes beyond ASCII.
    const std::string texts[] = {"",        " blanks ", "\"",  "a=b;c#d",    "two\r\nlines",
                                 "back\\n", "\\",       "[x]", "caf\xc3\xa9"};
    // 0.1 + 0.2 is not quite 0.3 and needs 17 digits to read back as the same number.
    const double numbers[] = {0, -2, 0.1 + 0.2, 1e-7, 123456789.125};
    IniFile written(path);
    for (std::size_t i = 0; i < std::size(texts); ++i) written.setText("T", std::to_string(i), texts[i]);
    for (std::size_t i = 0; i < std::size(numbers); ++i) written.setNumber("N", std::to_string(i), numbers[i]);
    ASSERT_TRUE(written.save());

    const IniFile read(path);
    for (std::size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(read.text("T", std::to_string(i)), texts[i]);
    for (std::size_t i = 0; i < std::size(numbers); ++i) EXPECT_EQ(read.number("N", std::to_string(i)), numbers[i]);
    EXPECT_EQ(read.text("Other", "kept"), "as it was");
    // A text that is not a number reads as nothing, not as 0.
    EXPECT_EQ(read.number("Other", "kept"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

TEST_F(IniFileTest, NothingIsWrittenWhenNothingChanged) {
    // The blanks before the key would show a rewrite, as the test compares the file byte for byte.
    writeFile(path, "[A]\n   k=1\n");
    IniFile file(path);
    file.setNumber("A", "k", 1);
    EXPECT_TRUE(file.save());
    EXPECT_EQ(contentsOf(path), "[A]\n   k=1\n");
}

TEST_F(IniFileTest, AFileThatDoesNotParseIsCopiedBeforeItIsReplaced) {
    // The second junk holds a zero byte, so its length of 12 is given; without it the string would
    // end after k=1.
    for (const std::string& junk : {std::string("[A]\nk=1\nnonsense\n"), std::string("[A]\nk=1\0\nj=2", 12)}) {
        writeFile(path, junk);
        IniFile file(path);
        file.setNumber("A", "k", 2);
        ASSERT_TRUE(file.save());
        EXPECT_EQ(contentsOf(path + ".damaged"), junk);
        EXPECT_EQ(IniFile(path).number("A", "k"), 2);
    }
}

TEST_F(IniFileTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
    writeFile(path, "[A]\nk=1\n");
    // A folder that is not empty stands where the new file would be written, so the save cannot
    // get that far.
    std::filesystem::create_directories(path + ".new/in the way");
    IniFile file(path);
    file.setNumber("A", "k", 2);
    EXPECT_FALSE(file.save());
    EXPECT_EQ(IniFile(path).number("A", "k"), 1);
}

TEST_F(IniFileTest, AKillInMidSaveLeavesAWholeFile) {
    const auto saveRound = [&](int round) {
        IniFile file(path);
        for (int key = 0; key < 200; ++key) file.setNumber("A", std::to_string(key), round);
        return file.save();
    };
    // There must be a whole file from the start, as the first saver may be killed before it has
    // saved anything.
    ASSERT_TRUE(saveRound(0));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (int round = 1; saveRound(round); ++round) {
            }
            // Reached only if a save fails. It leaves at once, without running the exit handlers
            // the child shares with the test program.
            _exit(1);
        }
        // The kill comes from 0 to about 9.6 milliseconds after the fork, to strike at different
        // moments of a save.
        usleep(attempt * 97);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const IniFile file(path);
        ASSERT_TRUE(file.number("A", "0").has_value());
        // A round gives all 200 keys the same number, so a first and last that differ would mean
        // two rounds mixed.
        ASSERT_EQ(file.number("A", "199"), file.number("A", "0"));
    }
}

} // namespace
} // namespace corvie
