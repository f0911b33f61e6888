/*
 * Writes, damages and reloads the save file and checks that what comes back can be played. Most
 * tests set fields of the shared global state, save them, overwrite or clear global and load
 * again, so that a value can only have come from the file. Others work the save box by key and
 * read its text, colours and sounds from the drawn frame. Loading goes through the objLoad object
 * as it does after a game over, or directly through readSaveFile where only certain keys matter.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "state/Overworld.h"
#include "state/SaveFile.h"
#include "state/Variables.h"
#include "support/Heart.h"

namespace corvie {
namespace {

class Saving : public Overworld {
protected:
    Saving() {
        global.name = "Wren";
        game.assets.addRoom({.name = "rmRRHBegin", .placements = {{.type = "objMainChar"}}});
        // The half in 400.5 shows whether a fraction of a position survives the file.
        game.enterRoom("rmRRHBegin", {400.5, 240});
        game.wait(10);
    }

    std::string path() const { return game.host.savePath("saveData.ini"); }
    static std::string contentsOf(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    void store(const std::string& contents) const { std::ofstream(path(), std::ios::binary) << contents; }
    std::string savedFile() {
        // Whatever global holds at this moment is what gets written, so callers set their fields
        // before they call.
        EXPECT_TRUE(writeSaveFile(game.world, SaveKeys::save));
        return contentsOf(path());
    }

    void openBox() {
        game.world.make("objSaveMessage", {});
        game.wait(2);
    }
    /// As after a game over. Returns what was said on standard error.
    std::string load() {
        // With her health at zero beforehand, a load that fails to restore it shows up in
        // expectPlayable.
        global.hp = 0;
        testing::internal::CaptureStderr();
        game.world.make("objLoad", {});
        // Carries out the room change at once, while standard error is still captured, so the
        // messages of the load are all in the returned text.
        game.world.changeRoom();
        return testing::internal::GetCapturedStderr();
    }
    void expectPlayable() {
        // The frames give a player without health time to bring up the game over that is counted
        // below.
        game.wait(2);
        EXPECT_GT(global.hp, 0);
        EXPECT_TRUE(global.lv >= 1 && global.lv <= 20);
        EXPECT_TRUE(game.world.inRoom("rmRRHBegin"));
        EXPECT_EQ(game.count("gameOver"), 0);
    }
};

TEST_F(Saving, SheSavesAtASavePointAndContinuesFromThere) {
    global.hp = 3;
    global.g = 77;
    // Away from where she came in, on both axes.
    game.holdFor(Key::Down, 8);
    game.holdFor(Key::Left, 5);
    // After five frames to the left, one to the right turns her towards the save point, which is
    // placed 30 to her right.
    game.holdFor(Key::Right, 1);
    const Point saved = player().position();
    // If she had not moved, a load that merely used the room's entry point would pass as well.
    ASSERT_NE(saved.x, 400.5);
    ASSERT_NE(saved.y, 240);
    game.world.make("objSavePoint", saved + Point{30, 0});
    game.listen();
    // Pages through whatever the save point says first. The limit of 200 keeps the test from
    // hanging if the box never comes.
    for (int pages = 0; pages < 200 && game.count("objSaveMessage") == 0; ++pages) game.press(Key::Z);
    game.wait(2);
    // The text stops after the first digit of the seconds, because the exact play time depends on
    // the frames run so far.
    EXPECT_TRUE(game.shows("Wren | LV 1 | 00:0")) << game.drawn();
    EXPECT_EQ(global.hp, 20);
    EXPECT_TRUE(game.hasStarted("sndHeal"));
    EXPECT_FALSE(game.hasStarted("sndSaved"));
    game.press(Key::Z);
    EXPECT_TRUE(game.shows("File Saved!") && game.shows("Return | Quit") && global.hasSave);
    EXPECT_TRUE(game.hasStarted("sndSaved"));
    game.press(Key::Enter);
    game.wait(4);
    EXPECT_TRUE(player().canMove);

    global = {};
    load();
    EXPECT_EQ(std::tuple(global.name, global.hp, global.g), std::tuple("Wren", 20, 77));
    EXPECT_EQ(player().position(), saved);
    expectPlayable();
}

TEST_F(Saving, ASavePointNamesItsPlaceAsItsRoomStarts) {
    const struct {
        const char* room;
        int number;
        const char* place;
        int area;
    } cases[] = {
        {"rmRRHSavePoint2", 1, "RRH - Dark rooms", 1},
        {"rmRRHTown2", 2, "RRH - Town", 1},
        {"rmRRHBorvalHome", 3, "RRH - House", 1},
        {"rmRRHBMBorval", 4, "RRH - Basement", 1},
        {"rmDSavePoint", 5, "Karnox - Inconvenience", 2},
        {"rmDUndergroundEntrance", 6, "Karnox - Toxinfall", 2},
        {"rmDTBegin", 7, "Karnox Town", 2},
    };
    for (const auto& c : cases) {
        // Reset for each row, so that area 2 has to come from the save point and is not left over
        // from the row before.
        global.area = 1;
        enterAs(c.room, {80, 280}, {{.type = "objSavePoint", .position = {300, 100}}});
        EXPECT_EQ(std::tuple(global.savepoint, global.place, global.area), std::tuple(c.number, c.place, c.area))
            << c.room;
    }
}

TEST_F(Saving, QuitGoesToTheTitleAndTheSaveStands) {
    game.assets.addRoom({.name = "rmIntroTitleMenu"});
    openBox();
    for (const Key key : {Key::Z, Key::Right, Key::Z}) game.press(key);
    EXPECT_TRUE(game.world.inRoom("rmIntroTitleMenu"));
    load();
    EXPECT_EQ(player().position(), (Point{400.5, 240}));
}

TEST_F(Saving, BackWritesNothing) {
    openBox();
    // Left from Save wraps round to Back, the other of the two answers.
    game.press(Key::Left);
    game.press(Key::Z);
    game.wait(4);
    EXPECT_TRUE(player().canMove);
    EXPECT_FALSE(std::filesystem::exists(path()));
}

TEST_F(Saving, ASaveThatFailsSaysSoAndCanBeTriedAgain) {
    const std::string folder = game.host.saveFolder;
    for (const bool hadSave : {false, true}) {
        SCOPED_TRACE(hadSave ? "over an earlier save" : "the first save");
        global.hasSave = hadSave;
        // heard() asks what is playing now, so the sound of the first round's successful save must
        // not run on into the second.
        game.world.audio().stop("sndSaved");
        // The folder does not exist, which makes the write fail. Putting the old folder back lets
        // the same open box succeed on the next press.
        game.host.saveFolder = folder + "/missing";
        openBox();
        game.press(Key::Z);
        EXPECT_TRUE(game.shows("Save failed!") && game.shows("Save | Back")) << game.drawn();
        EXPECT_TRUE(heard("sndError") && !heard("sndSaved"));
        EXPECT_EQ(global.hasSave, hadSave) << "the earlier save still stands";

        game.host.saveFolder = folder;
        game.press(Key::Z);
        EXPECT_TRUE(game.shows("File Saved!") && global.hasSave);
        game.press(Key::Z);
        game.wait(6);
        EXPECT_EQ(game.count("objSaveMessage"), 0);
    }
}

TEST_F(Saving, TheHeartStandsJustLeftOfTheChosenAnswer) {
    openBox();
    EXPECT_TRUE(heartBeside(game.frame(), "Save"));
    game.press(Key::Right);
    EXPECT_TRUE(heartBeside(game.frame(), "Back"));
    game.press(Key::Left);
    game.press(Key::Z);
    EXPECT_TRUE(heartBeside(game.frame(), "Return"));
    game.press(Key::Right);
    EXPECT_TRUE(heartBeside(game.frame(), "Quit"));
}

TEST_F(Saving, ASaveTurnsTheSummaryYellowOrOnTheGenocideRouteRedAndAFailureIsRed) {
    const struct {
        Route route;
        bool fails;
        const char* report;
        Colour reportColour, summaryColour;
    } cases[] = {
        {Route::pacifist, false, "File Saved!", colours::yellow, colours::yellow},
        {Route::genocide, false, "File Saved...", colours::red, colours::red},
        {Route::genocide, true, "Save failed!", colours::red, colours::white},
    };
    const std::string folder = game.host.saveFolder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        global.route = c.route;
        game.host.saveFolder = c.fails ? folder + "/missing" : folder;
        openBox();
        // The summary starts out white on each route, so a colour seen later is the result of the
        // save.
        EXPECT_TRUE(game.frame().text("Wren")->inColour("Wren", colours::white));
        game.press(Key::Z);
        const FrameRecord& frame = game.frame();
        ASSERT_NE(frame.text(c.report), nullptr) << frame.allTexts();
        EXPECT_TRUE(frame.text(c.report)->inColour(c.report, c.reportColour));
        for (const char* line : {"Wren", "LV 1"})
            EXPECT_TRUE(frame.text(line)->inColour(line, c.summaryColour)) << line;
        // The box must be gone before the next round, or its texts would be found alongside those
        // of the new one.
        game.world.first("objSaveMessage")->destroy();
        game.wait(1);
    }
}

TEST_F(Saving, ThePlayTimeShowsItsSecondsUntilAHundredMinutes) {
    const struct {
        int mins, sec;
        const char* shown;
    } cases[] = {{0, 5, "00:05"},   {9, 59, "09:59"}, {10, 0, "10:00"},
                 {99, 59, "99:59"}, {100, 0, "100"},  {1234, 30, "1234"}};
    game.enterRoom(Room{.name = "rmBox"}, {}); // no player, so no clock
    for (const auto& c : cases) {
        global.mins = c.mins;
        global.sec = c.sec;
        openBox();
        // Checking up to the word Save proves that nothing follows the minutes: at 100 minutes the
        // seconds are dropped, not shown as 100:00.
        EXPECT_TRUE(game.shows(std::string("Wren | LV 1 | ") + c.shown + " | Save")) << game.drawn();
        game.world.first("objSaveMessage")->destroy();
    }
}

TEST_F(Saving, EveryVariableOfTheGameComesBack) {
    // These are written but not expected back from a load. Some are worked out again, such as
    // expn, which follows from the level.
    const std::set<std::string> notLoaded = {"expn",      "dir",     "savepoint",   "MAGIC",          "doInMenu",
                                             "soulSpeed", "dmgshow", "armor_event", "nomorecactus",   "mus",
                                             "snd",       "musShow", "sndShow",     "flavor",         "clothes",
                                             "lang",      "reset",   "hasSave",     "currentPassword"};
    std::map<std::string, std::string> saved;
    for (const Variable& variable : variables()) {
        const std::string before = variable.text();
        // Each variable takes the first of these that changes its text. The quoted name with outer
        // spaces and a backslash tests the escaping of strings, and the rest suit numbers, flags
        // and the route. Without a real change, a variable that was never loaded would still match
        // its default.
        for (const std::string& other : {" \"" + variable.name + "\\ ", std::string("13"), std::string("0"),
                                         std::string("1"), std::string("Neutral")}) {
            if (variable.text() == before) variable.assign(other);
        }
        saved[variable.name] = variable.text();
    }
    savedFile();
    global = {};
    EXPECT_EQ(readSaveFile(game.world, SaveKeys::loader), 2);
    for (const Variable& variable : variables()) {
        if (!notLoaded.contains(variable.name)) {
            EXPECT_EQ(variable.text(), saved[variable.name]) << variable.name;
        }
    }
}

TEST_F(Saving, EachWriterLeavesTheOthersKeysAlone) {
    store("[Variables]\nmus=0.5\n[Mod]\nhat=1\n");
    global.kills = 9;
    global.hasSave = true;
    savedFile();
    // Cleared so that the 9 kills can only come from the file, where the reset must have left
    // them.
    global = {};
    ASSERT_TRUE(writeSaveFile(game.world, SaveKeys::trueReset));
    // Stale values make sure that the reads below really replace the name and the flag.
    global.name = "stale";
    global.hasSave = true;
    for (const SaveKeys keys : {SaveKeys::settings, SaveKeys::saveFlag, SaveKeys::summary})
        readSaveFile(game.world, keys);
    EXPECT_EQ(std::tuple(global.mus, global.hasSave, global.name, global.kills), std::tuple(0.5, false, "", 9));
    EXPECT_NE(contentsOf(path()).find("hat=1"), std::string::npos);
}

TEST_F(Saving, EveryStepOfTheStoryIsKeptAsItsNumber) {
    for (int number = static_cast<int>(firstStoryEvent); number <= static_cast<int>(lastStoryEvent); ++number) {
        const auto event = static_cast<StoryEvent>(number);
        global.event = event;
        // The newlines on both sides keep event=1 from matching inside event=12, or inside a
        // longer key that ends in event.
        EXPECT_NE(savedFile().find("\nevent=" + std::to_string(number) + '\n'), std::string::npos) << number;
        global = {};
        readSaveFile(game.world, SaveKeys::loader);
        EXPECT_EQ(global.event, event) << number;
    }
}

TEST_F(Saving, AGameOverWithoutASaveStartsAgainUnderTheSameName) {
    global.lv = 3;
    enterAs("rmRRHTown", {80, 360});
    // Nothing has been saved in this test, so the load starts a new game, and a missing file is no
    // reason for a message.
    EXPECT_EQ(load(), "");
    EXPECT_EQ(std::tuple(global.name, global.lv, global.event), std::tuple("Wren", 1, StoryEvent::asleep));
    expectPlayable();
}

TEST_F(Saving, AValueThatCannotBeRightIsNamedSetAsideAndIgnored) {
    // One past the last valid number, for events here and for rooms below, so the limits follow
    // when the story or the room order grows.
    const std::string pastTheLast = std::to_string(static_cast<int>(lastStoryEvent) + 1);
    const std::string pastTheLastRoom = std::to_string(game.assets.roomOrder().size());
    const std::pair<std::string, std::string> cases[] = {
        {"lv", "21"},           {"lv", "0"},         {"lv", "1.5"},    {"g", "lots"},
        {"fx", "nan"},          {"fy", "inf"},       {"hp", "1e300"},  {"hpMax", "0"},
        {"room", "-1"},         {"route", "Scenic"}, {"room", "999"},  {"room", pastTheLastRoom},
        {"event", pastTheLast}, {"event", "-1"},     {"event", "2.5"}, {"g", "2000000000"},
        {"expp", "-2000000000"}};
    const std::string good = savedFile();
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key + '=' + value);
        // The dot does not match a newline, so only this key's own line is replaced.
        const std::string damaged = std::regex_replace(good, std::regex('\n' + key + "=.*"), '\n' + key + '=' + value);
        store(damaged);
        EXPECT_EQ(load(), "saveData.ini: the value of " + key + " cannot be right, and is ignored\n");
        EXPECT_EQ(contentsOf(path() + ".damaged"), damaged);
        // The file was saved from a fresh state, so ignoring a bad value leaves level 1, no money,
        // the pacifist route and 20 health whichever key was hit.
        EXPECT_EQ(std::tuple(global.lv, global.g, global.route, global.hpMax), std::tuple(1, 0, Route::pacifist, 20));
        expectPlayable();
    }
}

TEST_F(Saving, TheHighestLevelLoadsWithItsStats) {
    global.lv = 20;
    savedFile();
    // Lowered so that 20 must come from the file. Only the level was raised before saving, so the
    // 99 health and the 999999 are derived from it.
    global.lv = 1;
    EXPECT_EQ(load(), "");
    EXPECT_EQ(std::tuple(global.lv, global.hpMax, global.expn), std::tuple(20, 99, 999999));
}

TEST_F(Saving, LoadingClosesGapsAndLeavesHerAlive) {
    global.item = {"None", "Stick", "None", "Hot-Dog", "None", "None", "None", "None"};
    global.hp = -4;
    savedFile();
    global.expn = 500;
    load();
    // Stick and Hot-Dog move up from slots 1 and 3 to 0 and 1. Slot 3 must then be empty, which
    // shows that the item was moved and not copied.
    EXPECT_EQ(std::tuple(global.item[0], global.item[1], global.item[3]), std::tuple("Stick", "Hot-Dog", "None"));
    EXPECT_EQ(std::pair(global.hp, global.expn), std::pair(20, 10));
}

TEST_F(Saving, AFileCutAtAnyByteLoads) {
    const std::string good = savedFile();
    // Stops at the first length that fails, so one fault does not repeat for every longer cut.
    for (std::size_t length = 0; length < good.size() && !HasFailure(); ++length) {
        SCOPED_TRACE(length);
        store(good.substr(0, length));
        load();
        expectPlayable();
    }
}

TEST_F(Saving, AFileOfJunkLoadsAndCanBeSavedOver) {
    const std::string good = savedFile();
    Chance chance;
    for (int round = 0; round < 60 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        std::string junk = good;
        // The remainder binds before the shift, so the number of tries doubles from 1 to 4096 over
        // thirteen rounds and then starts again.
        for (int i = 0; i < 1 << round % 13; ++i) {
            const char byte = static_cast<char>(chance.whole(0, 255));
            // Another digit would only name another room.
            if (byte < '0' || byte > '9') junk[chance.whole(0, static_cast<int>(junk.size()) - 1)] = byte;
        }
        store(junk);
        load();
        expectPlayable();
        game.world.make("objSaveMessage", {});
        game.wait(2);
        // Draws the box with whatever texts and numbers the junk has left in global.
        game.picture();
        global.g = 1000 + round;
        savedFile();
        global.g = 0;
        // A save over the junk must load without a message, and g was zeroed so that its value has
        // to come from the file.
        EXPECT_EQ(load(), "");
        EXPECT_EQ(global.g, 1000 + round);
    }
}

} // namespace
} // namespace corvie
