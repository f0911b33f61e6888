#include "story/FrontEnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/Password.h"
#include "platform/PixelCanvas.h"
#include "runtime/IniFile.h"
#include "state/GlobalState.h"
#include "state/Variables.h"
#include "support/Files.h"

namespace corvie {
namespace {

using namespace frontend;

class FrontEnd : public testing::Test {
protected:
    // Presses the keys one after another, not together.
    void press(std::initializer_list<Key> keys) {
        for (const Key key : keys) game.press(key);
    }
    std::string savePath() const { return game.host.savePath("saveData.ini"); }
    // Reads the file anew at each call, so it sees what is on disk and not what is in memory. A
    // missing key gives -1, which keeps it apart from a stored 0.
    double stored(const std::string& key) const { return IniFile(savePath()).number("Variables", key).value_or(-1); }
    // The values here are the ones the tests look for later, such as 77 gold and a reset count of
    // 2. The room is stored by number, looked up by name so that the file follows the order of the
    // assets; that room has to exist. The flag is written as 0 or 1.
    void writeSave(bool beaten = false) {
        writeFile(savePath(), "[Save]\nsavefile=1\n[GameBeaten]\ngameBeaten=" + std::to_string(beaten) +
                                  "\n[Variables]\nname=Wren\ng=77\nmins=5\nsec=7\nreset=2\nevent=5\nroom=" +
                                  std::to_string(*game.assets.roomNumber("rmRRHSavePoint2")) + '\n');
    }
    // Clears the state in memory first, so whatever is there after the restart came from the save
    // file or from the defaults.
    void restart() {
        global = {};
        game.world.restartGame();
        game.wait(2);
    }
    bool reaches(std::string_view room) {
        return game.waitUntil([&] { return game.world.inRoom(room); });
    }
    bool plays(std::string_view name) { return game.world.audio().playing(name); }

    Harness game;
};

TEST_F(FrontEnd, ANewPlayerReachesTheFirstRoomUnderSixLettersOfTheirName) {
    // Seven letters are typed and the last is dropped.
    beginGame(game, "Zinnias");
    EXPECT_EQ(global.name, "Zinnia");
    EXPECT_FALSE(plays("musMenu"));
    EXPECT_EQ(game.count("objQuitting"), 1);
}

TEST_F(FrontEnd, TheWarningAndTheTitleTakeAKeyOnlyOnceTheyAreShown) {
    game.wait(45);
    EXPECT_NE(game.frame().sprite("sprWarningBlood"), nullptr);
    EXPECT_EQ(game.frame().text("YOU WERE WARNED."), nullptr) << "the words come after the picture";
    game.wait(15);
    game.press(Key::Space);
    // Makes 160 frames in all. The key pressed at frame 60 must neither act at once nor be
    // remembered until the warning is complete.
    game.wait(100);
    EXPECT_TRUE(game.world.inRoom("rmWarning")) << "a key is not taken while the warning comes up";
    game.press(Key::Space);
    // The two waits bracket the fade: 3 s are 90 frames at 30 a second, so the room must not
    // change within 85 frames but must within the next 10.
    EXPECT_FALSE(game.waitUntil([&] { return game.world.inRoom("rmIntroTitleMenu"); }, 85)) << "it fades for 3 s";
    EXPECT_TRUE(game.waitUntil([&] { return game.world.inRoom("rmIntroTitleMenu"); }, 10));

    ASSERT_TRUE(game.waitUntil([&] { return game.count("objIntroStory") == 1; }));
    game.press(Key::Z);
    game.wait(8);
    const auto cover = std::ranges::find(game.frame().shapes, DrawnShape::Kind::cover, &DrawnShape::kind);
    ASSERT_NE(cover, game.frame().shapes.end()) << "a skipped story fades to black";
    EXPECT_GT(cover->alpha, 0.5);
    ASSERT_TRUE(game.waitUntil([&] { return game.count("objTitle") == 1; }));
    // Twenty frames are still inside the title's first second of 30, and the ten that follow lead
    // past it.
    game.wait(20);
    game.press(Key::Z);
    EXPECT_EQ(game.count("objTip"), 0) << "the title takes no key in its first second";
    game.wait(10);
    game.press(Key::Enter);
    EXPECT_EQ(game.count("objTip"), 1);
}

TEST_F(FrontEnd, TheStoryTellsItselfToTheEndInAboutTheTimeOfItsTune) {
    game.enterRoom("rmIntroTitleMenu", {});
    // The limit of 3300 frames is 110 s at 30 frames a second.
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("someone laid a plate."); }, 3300));
    EXPECT_TRUE(plays("musOnceUponATime"));
    const auto& texts = game.frame().texts;
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0].at, (texts[1].at + Point{2, 2})) << "the shadow is drawn first, below and to the right";
    EXPECT_TRUE(texts[0].inColour("plate", dimGrey));
    EXPECT_TRUE(texts[1].inColour("plate", colours::white));
    EXPECT_TRUE(game.waitUntil([&] { return game.count("objTitle") == 1; }, 90));
}

TEST_F(FrontEnd, SomeNamesAreRefusedAndOneEndsTheGame) {
    openMainMenu(game);
    game.press(Key::Z);
    spell(game, "ZoLt");
    EXPECT_FALSE(game.shows("Sure"));
    press({Key::Right, Key::Z});
    ASSERT_TRUE(game.shows("Name the fallen... | ZoLt"));
    game.wait(5);
    // ZoLt has to be erased to its last letter: a name holds six letters, so a leftover one would
    // leave no room for the whole of the next.
    press({Key::X, Key::X, Key::Shift, Key::X, Key::X});
    spell(game, "supper");
    EXPECT_TRUE(game.world.ended());
}

TEST_F(FrontEnd, TheNameToConfirmGrowsToThreeTimesItsSize) {
    // Takes the size from the drawn frame. ASSERT cannot be used in a function that returns a
    // value, so a missing name is reported by EXPECT and measured as 0.
    const auto size = [&] {
        const DrawnText* name = game.frame().text(global.name);
        EXPECT_NE(name, nullptr) << game.frame().listing();
        return name ? name->scale.x : 0.0;
    };
    openMainMenu(game);
    game.press(Key::Z);
    game.wait(5);
    // Takes one letter and then moves to the entry that finishes the name, so the name is as short
    // as it can be.
    for (const Key key : {Key::Z, Key::Up, Key::Right, Key::Right, Key::Z}) game.press(key);
    ASSERT_EQ(game.count("objYourNameShow"), 1);
    ASSERT_FALSE(global.name.empty());
    EXPECT_LT(size(), 1.2) << "at first";
    game.wait(60);
    EXPECT_NEAR(size(), 3, 0.01) << "in the end";
}

TEST_F(FrontEnd, ContinueEntersTheSavedRoom) {
    writeSave();
    continueGame(game);
    EXPECT_EQ(game.world.room().name, "rmRRHSavePoint2");
    EXPECT_EQ(global.g, 77);
    EXPECT_FALSE(plays("musFullMenu"));
}

TEST_F(FrontEnd, ResetKeepsTheNameAndTheOldSaveAndIsCounted) {
    writeSave();
    openMainMenu(game);
    // The time comes from mins=5 and sec=7, each filled up to two digits.
    EXPECT_TRUE(game.shows("Wren | LV 1 | 05:07"));
    // The True Reset test presses the same two keys with gameBeaten=1; here the flag is 0.
    press({Key::Down, Key::Z});
    EXPECT_FALSE(game.shows("lose everything")) << "the game is not beaten";
    press({Key::Up, Key::Right, Key::Z});
    game.wait(5);
    press({Key::Right, Key::Z, Key::Z});
    ASSERT_TRUE(reaches("rmRRHBegin"));
    EXPECT_EQ(global.name, "Wren");
    EXPECT_EQ(global.g, 0);
    // The count goes from 2 to 3 in the file at once, while the stored gold stays at 77 although
    // the new game starts with 0.
    EXPECT_EQ(stored("reset"), 3);
    EXPECT_EQ(stored("g"), 77);
}

TEST_F(FrontEnd, TrueResetAsksFirstAndThenForgetsEverything) {
    writeSave(true);
    openMainMenu(game);
    // The question opens with the cursor on No, so the second Z declines and the save is
    // untouched. The next three keys ask again and move to Yes.
    press({Key::Down, Key::Z, Key::Z});
    EXPECT_EQ(stored("g"), 77);
    press({Key::Z, Key::Right, Key::Z});
    // 0 and not -1: the key is still in the file, with its value cleared.
    EXPECT_EQ(stored("g"), 0);
    EXPECT_EQ(stored("reset"), 0);
    EXPECT_EQ(game.count("objQuitting"), 1);
    beginGame(game, "Ada");
    EXPECT_EQ(global.name, "Ada");
}

TEST_F(FrontEnd, TheMenuLightsTheChoiceUnderTheCursorAndTheTrueResetsYesInRed) {
    writeSave(true);
    openMainMenu(game);
    game.wait(1);
    // Gives the colour at the start of the text, or a default colour if the text is not drawn.
    const auto colour = [&](const char* entry) {
        const DrawnText* text = game.frame().text(entry);
        return text ? text->colours.front() : Colour{};
    };
    EXPECT_EQ(colour("Continue"), colours::yellow);
    EXPECT_EQ(colour("Reset"), colours::white);
    press({Key::Right});
    EXPECT_EQ(colour("Continue"), colours::white);
    EXPECT_EQ(colour("Reset"), colours::yellow);
    press({Key::Left, Key::Down, Key::Z});
    game.wait(2);
    EXPECT_EQ(colour("No"), colours::yellow);
    EXPECT_EQ(colour("Yes"), colours::white);
    press({Key::Right});
    EXPECT_EQ(colour("No"), colours::white);
    // Red shows only under the cursor; a moment ago the same word was white.
    EXPECT_EQ(colour("Yes"), colours::red);
}

TEST_F(FrontEnd, TheCreatureWaitsInTheHallGrinningOnlyOnTheGenocideRoute) {
    writeSave();
    openMainMenu(game);
    global.event = StoryEvent::zibExplained;
    // The first pair spells out its type because the list takes its element type from it; the
    // second could not supply one by itself.
    for (const auto& [route, face] : {std::pair{Route::neutral, 4}, {Route::genocide, 6}}) {
        global.route = route;
        game.wait(1);
        const DrawnSprite* zib = game.frame().sprite("sprZibbieOW");
        ASSERT_NE(zib, nullptr);
        EXPECT_EQ(zib->frame, face);
    }
}

TEST_F(FrontEnd, EachLetterGridLightsOnlyTheLetterUnderItsCursor) {
    // The two grids mark the cursor with different colours: white is the plain colour in one and
    // the selected colour in the other.
    const struct {
        const char* screen;
        Colour plain, selected;
    } cases[] = {{"name", colours::white, colours::yellow}, {"password", dimGrey, colours::white}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        if (c.screen == std::string("name")) {
            openMainMenu(game);
            game.press(Key::Z);
        } else {
            game.enterRoom("rmPassword", {});
        }
        game.wait(5);
        // Looks for a text that is exactly this one letter, so longer labels that contain it do
        // not count.
        const auto letter = [&](const char* one) {
            const auto found = std::ranges::find(game.frame().texts, std::string(one), &DrawnText::text);
            return found == game.frame().texts.end() ? Colour{} : found->colours.front();
        };
        EXPECT_EQ(letter("A"), c.selected);
        EXPECT_EQ(letter("B"), c.plain);
        // The rows are seven letters long: Right goes from A to B, and Down goes seven further, to
        // I.
        press({Key::Right, Key::Down});
        EXPECT_EQ(letter("A"), c.plain);
        EXPECT_EQ(letter("I"), c.selected);
    }
}

TEST_F(FrontEnd, TheSettingsFigureWalksInAndStandsAndItsRowsSayWhatIsOn) {
    constexpr Colour tint{140, 140, 255};
    openMainMenu(game);
    press({Key::Down, Key::Z});
    game.wait(10);
    EXPECT_NE(game.frame().sprite("sprTapperWalk"), nullptr);
    EXPECT_EQ(game.frame().sprite("sprTapperStand"), nullptr);
    // Long enough for the walk to end, after which the standing picture replaces the walking one.
    game.wait(200);
    EXPECT_EQ(game.frame().sprite("sprTapperWalk"), nullptr);
    const DrawnSprite* figure = game.frame().sprite("sprTapperStand");
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->colour, global.flavor ? tint : colours::white);

    // Finds a row's value by its place: the first text at the same height as the label and to the
    // right of it. Gives an empty string if either is missing.
    const auto valueOf = [&](const char* label) {
        const DrawnText* row = game.frame().text(label);
        for (const DrawnText& text : game.frame().texts) {
            if (row && text.at.y == row->at.y && text.at.x > row->at.x) return text.text;
        }
        return std::string();
    };
    // The two settings are always opposite, so a row that showed the other one's value would fail.
    for (const auto& [flavour, vines] : {std::pair{true, false}, {false, true}}) {
        global.flavor = flavour;
        global.clothes = vines;
        game.wait(1);
        EXPECT_EQ(valueOf("Flavory VFX"), flavour ? "ON" : "OFF");
        EXPECT_EQ(valueOf("Decorate vines"), vines ? "ON" : "OFF");
        EXPECT_EQ(game.frame().sprite("sprTapperStand")->colour, flavour ? tint : colours::white);
    }
}

TEST_F(FrontEnd, SettingsAreHeldToTheirRangesReachEveryTrackAndSurviveARestart) {
    // All three are out of range. The music has to come down to 100 percent before the key is
    // held, or the 90 expected below would not come out.
    writeFile(savePath(), "[Variables]\nmus=9\nmusShow=900\nreset=-5\n");
    openMainMenu(game);
    press({Key::Down, Key::Z});
    // 21 frames make ten steps: one at once, the second at frame 13 and one in each frame after
    // that. So 100 becomes 90.
    game.holdFor(Key::Left, 21);
    // Goes on to the sound's row, where X silences it, and then switches the flavour row.
    press({Key::Down, Key::X, Key::Down, Key::Z});
    restart();
    openMainMenu(game);
    EXPECT_EQ(global.musShow, 90);
    EXPECT_EQ(global.reset, 0);
    EXPECT_TRUE(global.flavor);
    EXPECT_DOUBLE_EQ(game.world.audio().loudness("musElderHome"), 0.9);
    EXPECT_EQ(game.world.audio().loudness("sndDoorOpen"), 0);
    // Opens the settings, where Up from the first row wraps round to Return; after that, Up and Z
    // in the menu must reach the naming screen.
    press({Key::Down, Key::Z, Key::Up, Key::Z, Key::Up, Key::Z});
    EXPECT_TRUE(game.shows("Name the fallen")) << "Return gives the menu its keys back";
}

TEST_F(FrontEnd, TheVolumesReachEveryTrackAndEverySoundInPlay) {
    // Those that are heard in one place or on one route only are as much under the volumes as the rest.
    constexpr std::string_view local[] = {
        "musElderHome",      "musExcessOfToxicity_Geno", "musMinorPanic", "musNoMoreAshenturn",
        "musKravblade",      "sndQuaxlenEncuntler",      "sndDoorOpen",   "sndExplosion",
        "sndSoulMoveQuaxlen"};
    // Gathered from the asset folders, so a track or sound added there is tested without a change
    // here.
    std::vector<std::string> every;
    for (const char* folder : {"music", "sounds"}) {
        for (const auto& file : std::filesystem::directory_iterator(game.assets.path(folder))) {
            every.push_back(file.path().stem().string());
        }
    }
    // Shows that the listing really found the files, since the loop below would pass on an empty
    // list.
    for (const std::string_view name : local) EXPECT_NE(std::ranges::find(every, name), every.end()) << name;

    beginGame(game, "Ada");
    // Music and sounds differ in all but the first case, so a name put under the wrong volume is
    // noticed.
    const struct { double music, sounds; } cases[] = {{0, 0}, {0.5, 0.25}, {0.3, 1}, {1, 0}};
    for (const auto [music, sounds] : cases) {
        SCOPED_TRACE(std::to_string(music) + " and " + std::to_string(sounds));
        global.mus = music;
        global.snd = sounds;
        game.wait(1);
        for (const std::string& name : every) {
            EXPECT_DOUBLE_EQ(game.world.audio().loudness(name), name.starts_with("mus") ? music : sounds) << name;
        }
    }
}

TEST_F(FrontEnd, AVolumeStepsByOneStopsAtItsEndsAndIsStoredAtOnce) {
    // A held key steps once at the start, again at frame 13 and then in each frame. From 50, Left
    // for 12 frames gives 49 and for 13 gives 48, while Right for 22 frames makes 11 steps, to 61.
    // X goes straight to 0 and Z to 100.
    const struct {
        int start;
        Key key;
        int frames, after;
    } cases[] = {
        {100, Key::Right, 14, 100}, {0, Key::Left, 14, 0}, {50, Key::Left, 13, 48},
        {99, Key::Right, 14, 100},  {1, Key::Left, 14, 0}, {50, Key::Left, 12, 49},
        {50, Key::Right, 22, 61},   {40, Key::X, 1, 0},    {40, Key::Z, 1, 100},
    };
    // Every step of the screen writes the settings, so the sound's row, which is the same code, has only a few.
    openMainMenu(game);
    press({Key::Down, Key::Z});
    for (const bool music : {true, false}) {
        if (!music) press({Key::Down});
        int& percent = music ? global.musShow : global.sndShow;
        double& gain = music ? global.mus : global.snd;
        for (const auto& c : std::span(cases).first(music ? std::size(cases) : 3)) {
            SCOPED_TRACE(std::string(music ? "music " : "sound ") + std::to_string(c.start) + " for " +
                         std::to_string(c.frames));
            // The percentage shown and the gain applied are separate variables, so both are set to
            // start in step.
            percent = c.start;
            gain = c.start / 100.0;
            game.holdFor(c.key, c.frames);
            game.wait(1);
            EXPECT_EQ(percent, c.after);
            EXPECT_DOUBLE_EQ(gain, c.after / 100.0);
            EXPECT_EQ(stored(music ? "musShow" : "sndShow"), c.after);
        }
    }
}

TEST_F(FrontEnd, F4AndTheSettingsRowSwitchBetweenWindowAndFullScreen) {
    openMainMenu(game);
    game.press(Key::F4);
    EXPECT_TRUE(game.host.fullscreen);
    game.press(Key::F4);
    EXPECT_FALSE(game.host.fullscreen);
    press({Key::Down, Key::Z, Key::Down, Key::Down, Key::Down});
    // Each key is compared with the state just before it, because every one of them flips the
    // mode.
    for (const Key key : {Key::Right, Key::Left, Key::Z}) {
        SCOPED_TRACE(static_cast<int>(key));
        const bool before = game.host.fullscreen;
        game.press(key);
        game.wait(1);
        EXPECT_NE(game.host.fullscreen, before);
    }
}

TEST_F(FrontEnd, AStoredVolumeOutsideItsRangeStartsAtItsEnd) {
    // The gains run from 0 to 1 and the percentages from 0 to 100. The values inside the range,
    // 0.4 and 37, must come through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"mus=9", "1"},         {"mus=-1", "0"},     {"mus=0.4", "0.4"},     {"snd=7", "1"},      {"snd=-0.5", "0"},
        {"musShow=900", "100"}, {"musShow=-3", "0"}, {"sndShow=101", "100"}, {"sndShow=-1", "0"}, {"sndShow=37", "37"},
    };
    for (const auto& [line, loaded] : cases) {
        writeFile(savePath(), std::string("[Variables]\n") + line + '\n');
        restart();
        // Keeps the characters before the equals sign: for "mus=9" it is found at 3, which leaves
        // "mus".
        const std::string key(line, std::string_view(line).find('='));
        EXPECT_EQ(findVariable(key)->text(), loaded) << line;
    }
}

TEST_F(FrontEnd, SettingsThatCannotBeWrittenAreReportedOnce) {
    openMainMenu(game);
    // Nothing can be created below /dev/null, as it is not a folder. The change comes after the
    // menu has opened, so the settings screen is what meets the failure.
    game.host.saveFolder = "/dev/null/nowhere";
    testing::internal::CaptureStderr();
    // Two steps mean two attempts to write, yet one line of report is expected.
    press({Key::Down, Key::Z, Key::Left, Key::Left});
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
}

TEST_F(FrontEnd, TheHiddenKeysAndAnExactPasswordLeadToALink) {
    game.enterRoom("rmIntroTitleMenu", {});
    press({Key::C, Key::R, Key::B, Key::O, Key::W});
    ASSERT_TRUE(game.world.inRoom("rmPassword"));
    // Differs from the right password in the case of one letter only.
    spell(game, "Pwentsab");
    EXPECT_TRUE(plays("sndError"));
    game.world.restartRoom();
    spell(game, "PwenTsab");
    press({Key::Right, Key::Z});
    ASSERT_EQ(game.host.openedLinks.size(), 1U);
    EXPECT_TRUE(game.host.openedLinks[0].ends_with("happy+puppies"));

    // Silences the error sound from the wrong password, which could otherwise satisfy the last
    // check.
    game.world.audio().stopAll();
    game.host.hasBrowser = false;
    game.press(Key::Z);
    EXPECT_TRUE(plays("sndError"));
}

TEST_F(FrontEnd, ALinkThatIsNotToTheWebIsNeverOpened) {
    game.enterRoom("rmPassword", {});
    // Puts the prize screen in place of the password prompt, so it can be given a link that no
    // password leads to.
    game.world.deactivateAll<objPasswordPass>();
    game.world.make<objPasswordShow>({}, objPasswordShow::Prize{.link = "file:///bin/sh"}, PasswordBackdrop{});
    game.wait(5);
    press({Key::Right, Key::Z});
    EXPECT_TRUE(game.host.openedLinks.empty());
    EXPECT_TRUE(plays("sndError"));
}

TEST_F(FrontEnd, EscapeQuitsOnlyWhenHeldLongEnough) {
    game.newGame();
    EXPECT_EQ(game.frame().sprite("sprQuitting"), nullptr);
    std::set<int> frames;
    game.hold(Key::Esc);
    for (int frame = 0; frame < 21; ++frame) {
        game.wait(1);
        const DrawnSprite* sign = game.frame().sprite("sprQuitting");
        ASSERT_NE(sign, nullptr);
        // The sign gains 0.05 a frame: 0.05 in the first and 0.5 in the tenth.
        EXPECT_NEAR(sign->alpha, 0.05 * (frame + 1), 1e-9);
        frames.insert(sign->frame);
    }
    EXPECT_GE(frames.size(), 2U) << "the sign turns while it comes up";
    game.holdFor(Key::Esc, 1);
    // One frame without the key starts the count again. Without it, the 22 frames held before and
    // the 22 after would add up and end the game.
    game.wait(1);
    game.holdFor(Key::Esc, 22);
    EXPECT_FALSE(game.world.ended());
    // Follows with no frame in between, so it counts as the 23rd frame of the same hold.
    game.holdFor(Key::Esc, 1);
    EXPECT_TRUE(game.world.ended());
}

TEST_F(FrontEnd, TheUndergroundThemeFollowsTheRouteAndLeavesAPauseAlone) {
    // A room made up on the spot with nothing but the music control in it, under the name of a
    // real one.
    game.enterRoom(Room{.name = "rmDUEnd", .placements = {{.type = "objMusicControl"}}}, {});
    game.wait(1);
    Audio& audio = game.world.audio();
    audio.pause("musExcessOfToxicity");
    game.wait(1);
    // A paused track still counts as playing, and the control must neither replace it nor start a
    // second one beside it.
    EXPECT_EQ(audio.allPlaying(), std::vector<std::string>{"musExcessOfToxicity"});
    global.route = Route::genocide;
    global.area2monsters = 3;
    game.wait(1);
    EXPECT_EQ(audio.allPlaying(), std::vector<std::string>{"musExcessOfToxicity_Geno"});
    EXPECT_EQ(audio.pitch("musExcessOfToxicity_Geno"), 0.8);
}

TEST_F(FrontEnd, TheTitleCardLeadsToTheDesertAndTheCreditsToTheWarning) {
    game.enterRoom("rmTitleCard", {120, 240});
    ASSERT_TRUE(game.waitUntil([&] { return game.frame().text("By the Corvie team") != nullptr; }));
    EXPECT_TRUE(game.frame().text("By the Corvie team")->inColour("Corvie", colours::red));
    EXPECT_TRUE(reaches("rmDIntro"));
    game.enterRoom("rmCredits", {});
    ASSERT_TRUE(game.waitUntil([&] { return game.frame().text("DEMO END") != nullptr; }));
    EXPECT_TRUE(game.frame().text("DEMO END")->inColour("DEMO END", colours::yellow));
    game.enterRoom("rmCredits", {});
    // With Up held all the way the credits take 180 + 800 + 200 + 150 = 1330 frames, so they are
    // still on after 1300 and gone 40 later.
    game.holdFor(Key::Up, 1300);
    EXPECT_TRUE(game.world.inRoom("rmCredits"));
    game.wait(40);
    EXPECT_TRUE(game.world.inRoom("rmWarning"));
}

TEST_F(FrontEnd, TheCreditsRollAtOnePixelAFrameWhichUpHurriesAndDownSlows) {
    // 180 frames before it rolls, 2400 pixels of roll, 200 frames of rest and 150 of fading.
    const struct {
        // Up rolls three pixels a frame and Down a fifth of one, and neither shortens the first
        // 180 frames. Up for 480 frames rolls for 300 of them and covers 900 pixels; the other
        // 1500 take 1500 frames, which gives 180 + 300 + 1500 + 350 = 2330. Down for 1180 frames
        // covers 200 pixels in 1000, which gives 180 + 1000 + 2200 + 350 = 3730.
        Key key;
        int heldFor, frames;
    } cases[] = {{Key::Up, 0, 2930}, {Key::Up, 480, 2330}, {Key::Down, 1180, 3730}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heldFor);
        game.enterRoom("rmCredits", {});
        game.hold(c.key);
        int frames = 0;
        // The cap lets the test fail on its count instead of running forever if the warning is
        // never reached.
        while (!game.world.inRoom("rmWarning") && frames < 4000) {
            if (frames == c.heldFor) game.release(c.key);
            game.wait(1);
            ++frames;
        }
        game.release(c.key);
        EXPECT_NEAR(frames, c.frames, 5);
    }
}

TEST_F(FrontEnd, TheConsoleActsOnlyWhereItIsPlaced) {
    game.press(Key::G);
    EXPECT_EQ(global.g, 0);
    game.world.placeInEveryRoom("objRoomControl");
    // The placement takes effect when a room is built, so the current one is started again.
    game.world.restartRoom();
    game.wait(1);
    game.hold(Key::Q);
    press({Key::A, Key::D, Key::G, Key::L, Key::H});
    EXPECT_TRUE(game.world.inRoom("rmIntroTitleMenu"));
    EXPECT_EQ(global.g, 9999);
    EXPECT_TRUE(global.genocide());
    EXPECT_TRUE(std::filesystem::exists(game.host.savePath("screenshot.png")));
}

TEST_F(FrontEnd, TheWorkshopsTestCardGoesOnThroughTheRoomsButNotPastTheLast) {
    const std::string& last = game.assets.roomOrder().back();
    ASSERT_EQ(last, "rmWorkshop");
    game.enterRoom(Room{.name = "rmPassword", .placements = {{.type = "objFakeScreen"}}}, {});
    // The first press leads from the password room to the last room, and the second tries to go
    // beyond it.
    for (int presses = 0; presses < 2; ++presses) {
        game.wait(1);
        game.press(Key::Right);
        game.wait(1);
        EXPECT_TRUE(game.world.inRoom(last));
    }
}

TEST_F(FrontEnd, TheConsolesStoryKeysStepWithinTheStory) {
    game.world.placeInEveryRoom("objRoomControl");
    game.world.restartRoom();
    game.wait(1);
    // Num7 steps back and Num8 forward. At the start of the story there is nothing to go back to,
    // so the event stays where it is.
    press({Key::Num7});
    EXPECT_EQ(global.event, StoryEvent::asleep);
    press({Key::Num8, Key::Num8});
    EXPECT_EQ(global.event, StoryEvent::zibMet);
    global.event = lastStoryEvent;
    press({Key::Num8});
    EXPECT_EQ(global.event, lastStoryEvent);
    press({Key::Num7});
    EXPECT_EQ(static_cast<int>(global.event), static_cast<int>(lastStoryEvent) - 1);
}

} // namespace
} // namespace corvie
