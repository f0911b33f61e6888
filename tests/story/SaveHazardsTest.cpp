/*
 * Puts the save file through damage, a bad position, a folder that cannot be written and a kill in
 * the middle of writing, and checks that the game can still be continued. The tests first make a
 * good save with saveIn, then spoil the file or its surroundings, call switchOffAndOn to forget
 * what is in memory, and continue through the front end. What is found afterwards can therefore
 * only have come from the disk.
 */
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>

#include "drive/Reading.h"
#include "drive/Walker.h"
#include "monkey/Monkey.h"
#include "monkey/Referee.h"
#include "monkey/Starts.h"
#include "state/SaveFile.h"
#include "story/FrontEnd.h"
#include "story/Playthrough.h"
#include "support/Files.h"

namespace corvie {
namespace {

/// Root writes into a folder whatever its permissions say, unless it gives up that power. It keeps the power to read
/// anywhere, since the checkout may stand in a folder that only its owner can enter.
bool stopOverridingPermissionsToWrite() {
    // A pid of 0 means the calling thread. Version 3 spreads the capabilities over two 32-bit
    // words, hence the array below, which has to be filled by capget first so that capset changes
    // just one bit.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> powers{};
    if (syscall(SYS_capget, &header, powers.data()) != 0) return false;
    powers.at(CAP_TO_INDEX(CAP_DAC_OVERRIDE)).effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    return syscall(SYS_capset, &header, powers.data()) == 0;
}

class SaveHazards : public testing::Test {
protected:
    /// Walks in, and up to the candle, and saves.
    void saveIn(std::string_view room) {
        game.newGame();
        for (const Start& start : knownStarts()) {
            // There is no break, so the last matching start wins; if none matches, the state of
            // the new game stands.
            if (start.room == room && start.state.route == Route::pacifist && !start.inBattle) global = start.state;
        }
        game.enterRoom(room, {global.fx, global.fy});
        // No tactics are given, so a battle on the way would throw when the empty function is
        // called.
        Playthrough play(game, nullptr);
        // Only a scene leads to another try. Any other end leaves the loop, and the check for the
        // message below decides.
        do {
            play.sitThrough();
        } while (Walker(game).use("objSavePoint").end == Walk::End::scene);
        readOn(game);
        game.wait(2);
        game.press(Key::Z);
        ASSERT_TRUE(game.shows("File Saved!"));
    }
    /// As if the program were started again.
    void switchOffAndOn() {
        // Without this the old values would still be in memory, and continuing would prove nothing
        // about the file.
        global = {};
        game.world.keys().letGoOfAll();
        game.world.restartGame();
    }
    std::string path() const { return game.host.savePath("saveData.ini"); }

    Harness game;
};

/// Where each value lies in the file: its start and its length.
std::vector<std::pair<std::size_t, std::size_t>> valuesIn(const std::string& file) {
    // In "a=12\nb=3\n" the signs stand at 1 and 6, which gives (2, 2) and (7, 1). If no line break
    // follows, the length is huge, and substr and replace cut it off at the end of the file.
    std::vector<std::pair<std::size_t, std::size_t>> values;
    for (auto at = file.find('='); at != std::string::npos; at = file.find('=', at + 1)) {
        values.emplace_back(at + 1, file.find('\n', at) - at - 1);
    }
    return values;
}

// Spoils a copy in one of five ways: cutting it short by at least one byte, flipping any bit,
// flipping a low bit of a value's first character, copying one value over another, or putting an
// oddity in a value's place. All but the cut are repeated for 1, 3, 10 or 30 blows.
std::string damage(std::string file, Chance& chance) {
    constexpr const char* oddities[] = {"",   "0",  "1",  "2",   "-1",  "7",    "19",
                                        "33", "54", "99", "0.5", "1e8", "-1e8", "\"?\""};
    const auto anywhere = [&] { return chance.whole(0, static_cast<int>(file.size()) - 1); };
    const int kind = chance.whole(1, 5);
    if (kind == 1) return file.substr(0, anywhere());
    for (int blows = chance.pick({1, 3, 10, 30}); blows > 0; --blows) {
        // Found anew for each blow, since a replacement of another length moves all that follows
        // it.
        const auto values = valuesIn(file);
        const auto [start, length] = chance.pickFrom(values, "values of the file");
        const auto [otherStart, otherLength] = chance.pickFrom(values, "values of the file");
        if (kind == 2) file[anywhere()] ^= static_cast<char>(1 << chance.whole(0, 7));
        // Only the lowest four bits are touched, so a digit stays between 0x30 and 0x3F: '5' can
        // become '4', '7' or '1', but also '='.
        if (kind == 3 && length > 0) file[start] ^= static_cast<char>(1 << chance.whole(0, 3));
        if (kind == 4) file.replace(start, length, file.substr(otherStart, otherLength));
        if (kind == 5) file.replace(start, length, chance.pickFrom(oddities, "oddities"));
    }
    return file;
}

class DamagedSaves : public SaveHazards, public testing::WithParamInterface<const char*> {
protected:
    void continueAndPlay(const std::string& file, int seed) {
        writeFile(path(), file);
        // A copy set aside in an earlier round must not be taken for this round's.
        std::filesystem::remove(path() + ".damaged");
        switchOffAndOn();
        frontend::openMainMenu(game);
        game.wait(5);
        // The damage may leave nothing that the menu offers to continue, and then the round is
        // over.
        if (!game.shows("Continue")) return;
        Referee referee(game);
        game.afterFrame = [&] { referee.watch(); };
        game.press(Key::Z);
        referee.demandControl();
        // The player's bytes must survive, either in place or set aside under the other name.
        EXPECT_TRUE(contentsOf(path()) == file || contentsOf(path() + ".damaged") == file) << "the file is lost";
        const auto end = game.world.frameNumber() + 100;
        for (Monkey monkey(game, seed); game.world.frameNumber() < end;) monkey.act();
        referee.demandControl();
    }
};

TEST_P(DamagedSaves, ContinueIntoAGameThatCanBePlayed) {
    saveIn(GetParam());
    const std::string good = contentsOf(path());
    Chance chance;
    // The seed is the room's number, so each room has its own series of damage, the same on every
    // run.
    chance.seed(game.world.roomNumber());
    testing::internal::CaptureStderr(); // each bad value gets a line
    for (int round = 0; round < 130; ++round) {
        const std::string file = damage(good, chance);
        try {
            continueAndPlay(file, chance.whole(1, 1000));
        } catch (const std::exception& fault) {
            // An exception is caught within its round, so the remaining rounds still run, and the
            // file is printed to allow the case to be repeated.
            ADD_FAILURE() << "round " << round << ", " << game.world.room().name << ": " << fault.what() << '\n'
                          << file;
        }
        // The hook refers to the referee, which is gone once continueAndPlay returns or throws, so
        // it is cleared on both paths before another frame is played.
        game.afterFrame = nullptr;
    }
    testing::internal::GetCapturedStderr();
}

INSTANTIATE_TEST_SUITE_P(From, DamagedSaves,
                         testing::Values("rmRRHEntrance", "rmRRHSavePoint2", "rmRRHTown2", "rmRRHBorvalHome",
                                         "rmRRHBMBorval", "rmDSavePoint", "rmDUndergroundEntrance", "rmDTBegin"),
                         [](const auto& room) { return room.param; });

TEST_F(SaveHazards, APlaceInAWallIsPutRightAtTheRoomsEntrance) {
    saveIn("rmRRHSavePoint2");
    global.fy = 20;
    // The position is written directly, past the save point, to get a place into the file where
    // she could not stand.
    ASSERT_TRUE(writeSaveFile(game.world, SaveKeys::save));
    switchOffAndOn();
    frontend::continueGame(game);
    EXPECT_EQ(game.player().position(), (Point{80, 320}));
}

TEST_F(SaveHazards, InAReadOnlyFolderSheContinuesIsToldThatSavingFailsAndPlaysOn) {
    namespace fs = std::filesystem;
    saveIn("rmRRHSavePoint2");
    const std::string good = contentsOf(path());
    fs::permissions(game.host.saveFolder, fs::perms(0555));
    const auto playOn = [&] {
        if (!stopOverridingPermissionsToWrite()) return false;
        switchOffAndOn();
        frontend::continueGame(game);
        // A value unlike the saved one makes the final comparison count: had anything been
        // written, the file would differ.
        global.g = 99;
        Walker(game).use("objSavePoint");
        readOn(game);
        game.wait(2);
        game.press(Key::Z);
        const bool told = game.shows("Save failed!");
        game.press(Key::Right);
        game.press(Key::Z);
        return told && game.waitUntil([&] { return game.player().canMove; });
    };
    // The statement runs in a child process, so the power given up and the changed globals end
    // with it. The outcome can come back only as an exit code.
    EXPECT_EXIT(_exit(playOn() ? 0 : 1), testing::ExitedWithCode(0), "");
    // Permissions are given back before the comparison so that the folder can be written to and
    // removed again.
    fs::permissions(game.host.saveFolder, fs::perms::owner_all);
    EXPECT_EQ(contentsOf(path()), good);
}

TEST_F(SaveHazards, AfterAKillInMidSaveSheContinuesFromOneWholeSave) {
    saveIn("rmRRHSavePoint2");
    // Both values start out equal in the file, so the check below holds even if the first saver is
    // killed before it writes anything.
    global.kills = global.g;
    ASSERT_TRUE(writeSaveFile(game.world, SaveKeys::save));
    for (int attempt = 0; attempt < 40; ++attempt) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child never leaves this loop except by _exit or the kill, and its counting changes
        // only its own copy of the globals.
        while (saver == 0) {
            global.kills = ++global.g; // one early in the file and one late
            if (!writeSaveFile(game.world, SaveKeys::save)) _exit(1);
        }
        // The delay grows from 0 to 39 * 397 = 15483 microseconds, so the kills fall at different
        // points of the writing.
        usleep(attempt * 397);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const int before = global.g;
        switchOffAndOn();
        frontend::continueGame(game);
        ASSERT_TRUE(game.world.inRoom("rmRRHSavePoint2"));
        // A file mixed from two saves would show here: kills of 16 from the new one beside a g of
        // 15 from the old. The next check shows that no finished save was lost.
        ASSERT_EQ(global.kills, global.g);
        ASSERT_GE(global.g, before);
    }
}

} // namespace
} // namespace corvie
