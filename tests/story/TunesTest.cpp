#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dialogue/Director.h"
#include "runtime/Audio.h"
#include "state/Variables.h"
#include "story/WholeGame.h"

namespace corvie::story {
namespace {

constexpr std::string_view ruins = "musForgottenPalace";
constexpr std::string_view house = "musElderHome";
constexpr std::string_view town = "musWelcomeOut";
constexpr std::string_view diner = "musTheSmoker";
constexpr std::string_view underground = "musExcessOfToxicity";
constexpr std::string_view emptied = "musExcessOfToxicity_Geno";
constexpr std::string_view areaTunes[] = {ruins, underground, emptied};

using Tunes = std::vector<std::string_view>;

/// What she hears in a room once its first step is over, off the Genocide route and on it.
struct RoomTune {
    Tunes rooms;
    Tunes off, on;
};

const RoomTune roomTunes[] = {
    {{"rmWarning", "rmRRHBegin", "rmRRHZibmet", "rmRRHAlleyway", "rmRRHLankrig", "rmRRHBMEntrance", "rmRRHBMHallway",
      "rmRRHBMMaze", "rmRRHBMBorval", "rmRRHLast", "rmTitleCard", "rmDIntro", "rmDHallway", "rmDTQelmor",
      "rmDTZoltBattle", "rmCredits"},
     {},
     {}},
    {{"rmIntroTitleMenu"}, {"musOnceUponATime"}, {"musOnceUponATime"}},
    {{"rmRRHEntrance",       "rmRRHRandomRoom1", "rmRRHDummy",       "rmRRHSpikeWay",   "rmRRHSavePoint2",
      "rmRRHDarkRooms1",     "rmRRHSafeZone",    "rmRRHOctoberRoom", "rmRRHDarkRooms2", "rmRRHCandyRoom",
      "rmRRHTown",           "rmRRHTown2",       "rmRRHTown3",       "rmRRHAstroTower", "rmRRHBoxOfWonders",
      "rmRRHIlvetKnowledge", "rmRRHIlvetPuzzle", "rmRRHBrivel",      "rmRRHWaterfall",  "rmRRHDownPath",
      "rmRRHZibTalk",        "rmRRHBorvalHome"},
     {ruins},
     {ruins}},
    {{"rmRRHAHMainRoom", "rmRRHAHKitchen", "rmRRHAHLivingRoom", "rmRRHAHBorvalRoom"}, {house}, {house}},
    {{"rmDSavePoint", "rmDCliffside", "rmDSecondMeet", "rmDHoundel", "rmDThreeWays", "rmDSandman", "rmDGeyserRoom1",
      "rmDGeyserPuzzle", "rmDGorlStation", "rmDUndergroundEntrance", "rmDDownfall", "rmDUToxinfall", "rmDUBackway",
      "rmDUSpikefall", "rmDUDoubleTrouble", "rmDUFritlow", "rmDUZoltPuzzle", "rmDUEnd"},
     {underground},
     {emptied}},
    {{"rmDTBegin", "rmDTUpper"}, {town}, {town}},
    {{"rmDTSpindras"}, {diner}, {diner}},
};

enum class Change { starts, stops, pauses, resumes };

const char* changeName(Change change) {
    switch (change) {
        case Change::starts: return "starts";
        case Change::stops: return "stops";
        case Change::pauses: return "pauses";
        case Change::resumes: return "resumes";
    }
    return "";
}

/// A change of tune after she has entered a room. `at` is the first line of the page on show, or "after" and that of
/// the last page shown in the room once the box has closed; or "battle" from the way in to the frame after the end;
/// or "game over". An empty room is any room.
struct Cue {
    std::string_view room;
    std::string_view tune;
    Change change;
    std::string_view at;
    std::set<Route> routes = {Route::pacifist, Route::neutral, Route::genocide};
    std::optional<double> pitch = std::nullopt;
};

using enum Change;
const std::set<Route> spared = {Route::pacifist, Route::neutral};

const std::set<Route> pacifist = {Route::pacifist};
const std::set<Route> neutral = {Route::neutral};
const std::set<Route> genocide = {Route::genocide};

const Cue cues[] = {
    // The title's tune gives way to the menu's, which the name's confirmation ends.
    {"rmIntroTitleMenu", "musOnceUponATime", stops, ""},
    {"rmIntroTitleMenu", "musMenu", starts, ""},
    {"rmIntroTitleMenu", "musFullMenu", starts, ""},
    {"rmIntroTitleMenu", "musMenu", stops, ""},
    // The first meeting: the creature's tune, then the king's, paused while the cover is up.
    {"rmRRHZibmet", "musUrOnlyZib", starts, "* Oh, my stars and stitches!"},
    {"rmRRHZibmet", "musUrOnlyZib", stops, "* I don't like my lunch"},
    {"rmRRHZibmet", "musAnotherFallen", starts, "* Vile little rag."},
    {"rmRRHZibmet", "musAnotherFallen", pauses, "* Two long, cold hands close"},
    {"rmRRHZibmet", "musAnotherFallen", resumes, "* There. Is that better? "},
    {"rmRRHZibmet", "musAnotherFallen", stops, "after * We shall have you warm in"},
    // The victim lands in the water, and the ruins' theme waits for the end of the scene.
    {"rmRRHWaterfall", ruins, pauses, "after * aaaaaaaaaaaaAAAAAAAAAAAAAAAA"},
    {"rmRRHWaterfall", ruins, resumes, "after * OH ;)"},
    {"rmRRHBorvalHome", ruins, pauses, "* So late. If somebody else has"},
    {"rmRRHBorvalHome", ruins, resumes, "after * Come in, wipe your boots."},
    {"rmRRHBMMaze", "musMinorPanic", starts, "after * Go! Go! Go!"},
    // Spared, the king hugs her to his theme, slowed, and leaves with it.
    {"rmRRHBMBorval", "musAnotherFallen", starts, "after * Good luck.", pacifist, 0.85},
    {"rmRRHBMBorval", "musAnotherFallen", stops, "after * The gate is not locked.", pacifist, 1},
    // The brothers in the hallway: the tall one's tune until the kick, the short one's, then the area's.
    {"rmDHallway", diner, starts, "I RAN TO GET AHEAD OF", pacifist},
    {"rmDHallway", diner, starts, "JUST AS WELL. THE RIBS", neutral},
    {"rmDHallway", diner, starts, "EH. LEAVE IT.", genocide},
    {"rmDHallway", diner, stops, "after THAT INCONVENIENTLY"},
    {"rmDHallway", "musEhHehHah", starts, "* Gorlath! At last! I have"},
    {"rmDHallway", "musEhHehHah", stops, "after * Eh heh HAH! Eh heh heh", spared},
    {"rmDHallway", "musEhHehHah", stops, "after * Back to work! And stand", genocide},
    {"rmDHallway", underground, starts, "after YOU BOUNCE WELL.", spared},
    {"rmDHallway", emptied, starts, "after I'M LOOKING RIGHT AT YOU,", genocide},
    // The cactus gag's tune stands in for the area's, which starts again from the beginning.
    {"rmDCliffside", underground, stops, "after * ...", spared},
    {"rmDCliffside", "musNoMoreAshenturn", starts, "after * ...", spared},
    {"rmDCliffside", "musNoMoreAshenturn", stops, "after * ...", spared},
    {"rmDCliffside", underground, starts, "after * ...", spared},
    {"rmDCliffside", emptied, stops, "after * Heh.", genocide},
    {"rmDCliffside", "musNoMoreAshenturn", starts, "after * Heh.", genocide},
    {"rmDCliffside", "musNoMoreAshenturn", stops, "after * Heh.", genocide},
    {"rmDCliffside", emptied, starts, "after * Heh.", genocide},
    // The quiz: the short one's tune over the paused area's, paused at his gasp.
    {"rmDSecondMeet", "musEhHehHah", starts, "* Eight cacti. Eight bows.", spared},
    {"rmDSecondMeet", underground, pauses, "* Eight cacti. Eight bows.", spared},
    {"rmDSecondMeet", "musEhHehHah", pauses, "* Hhhhhaaaah!"},
    {"rmDSecondMeet", "musEhHehHah", resumes, "* You came! You actually", spared},
    {"rmDSecondMeet", "musEhHehHah", stops, "* Well! That was the quiz,", spared},
    {"rmDSecondMeet", "musEhHehHah", stops, "* W  R  O  N  G .", neutral},
    {"rmDSecondMeet", underground, resumes, "after NICE WORK, HUMAN.", spared},
    {"rmDSecondMeet", "musEhHehHah", starts, "* That cactus on the road.", genocide},
    {"rmDSecondMeet", emptied, pauses, "* That cactus on the road.", genocide},
    {"rmDSecondMeet", "musEhHehHah", resumes, "* So there WAS somebody!", genocide},
    {"rmDSecondMeet", "musEhHehHah", stops, "* Er... Human?", genocide},
    {"rmDSecondMeet", emptied, resumes, "after TWO ANSWERS, AND YOU", genocide},
    // The guard's stand pauses the area's tune as he speaks, and the end of his battle resumes it.
    {"rmDHoundel", underground, pauses, "", spared},
    {"rmDHoundel", emptied, pauses, "", genocide},
    {"rmDGeyserPuzzle", "musEhHehHah", starts, "* Asleep! At your post! On"},
    {"rmDGeyserPuzzle", underground, pauses, "* Asleep! At your post! On", spared},
    {"rmDGeyserPuzzle", emptied, pauses, "* Asleep! At your post! On", genocide},
    {"rmDGeyserPuzzle", "musEhHehHah", stops, "after * Eh heh HAH! Eh heh heh"},
    {"rmDGeyserPuzzle", underground, resumes, "after GOOD LUCK, KID.", spared},
    {"rmDGeyserPuzzle", emptied, resumes, "after BEHAVE YOURSELF.", genocide},
    {"rmDUZoltPuzzle", "musEhHehHah", starts, "* Aha! Caught! And by walking"},
    {"rmDUZoltPuzzle", underground, pauses, "* Aha! Caught! And by walking", spared},
    {"rmDUZoltPuzzle", emptied, pauses, "* Aha! Caught! And by walking", genocide},
    {"rmDUZoltPuzzle", "musEhHehHah", stops, "after * Pass it if you can!"},
    {"rmDUZoltPuzzle", underground, resumes, "after * ...", spared},
    {"rmDUZoltPuzzle", emptied, resumes, "after * ...", genocide},
    // The carrot placed, the area's tune waits for the sand man to go.
    {"rmDSandman", underground, pauses, "* You push the carrot in.", pacifist},
    {"rmDSandman", underground, resumes, "after * GOODBYE FOR NOW.", pacifist},
    // The diner: paused as he leans in, again from his first stride away, under the shop's own, and for good at the
    // door.
    {"rmDTSpindras", diner, pauses, "after I GOT SOMETHING TO SAY", spared},
    {"rmDTSpindras", diner, resumes, "after SEE YA AROUND, BOOTS.", spared},
    {"rmDTSpindras", diner, pauses, "shop", spared},
    {"rmDTSpindras", "musZibShop", starts, "shop", spared},
    {"rmDTSpindras", diner, resumes, "shop", spared},
    {"rmDTSpindras", "musZibShop", stops, "shop", spared},
    {"rmDTSpindras", diner, pauses, "after SEE YA AROUND, BOOTS.", spared},
    // Battles: the area's tune waits under the enemy's own.
    {"", ruins, pauses, "battle"},
    {"", ruins, resumes, "battle"},
    {"", underground, pauses, "battle", spared},
    {"", underground, resumes, "battle", spared},
    {"", emptied, pauses, "battle", genocide},
    {"", emptied, resumes, "battle", genocide},
    {"", "musEnemyApproaching", starts, "battle"},
    {"", "musEnemyApproaching", stops, "battle"},
    {"rmRRHDummy", "musFearOfUnknown", starts, "battle"},
    {"rmRRHDummy", "musFearOfUnknown", stops, "battle"},
    {"rmRRHLankrig", "musFailedStar", starts, "battle"},
    {"rmRRHLankrig", "musFailedStar", stops, "battle"},
    {"rmRRHBMBorval", "musFireFighter", starts, "battle"},
    {"rmRRHBMBorval", "musFireFighter", stops, "battle"},
    {"rmDTZoltBattle", "musNeckwreck", starts, "battle"},
    {"rmDTZoltBattle", "musNeckwreck", pauses, "battle"},
    {"rmDTZoltBattle", "musNeckwreck", resumes, "battle"},
    // A game over silences the room for its own tune.
    {"rmDTZoltBattle", "musNeckwreck", stops, "game over"},
    {"rmDTZoltBattle", "musDetermination", starts, "game over"},
    {"rmDSecondMeet", underground, stops, "game over", neutral},
    {"rmDSecondMeet", "musDetermination", starts, "game over", neutral},
    {"rmDDownfall", underground, stops, "game over", neutral},
    {"rmDDownfall", "musDetermination", starts, "game over", neutral},
};

struct Snapshot {
    std::map<std::string, bool> paused; ///< each tune that plays, and whether it is paused
    Route route;
    int monstersLeft;
};

Snapshot listen(Audio& audio) {
    Snapshot now{{}, global.route, global.area2monsters};
    for (const std::string& name : audio.allPlaying()) {
        if (name.starts_with("mus")) now.paused[name] = audio.paused(name);
    }
    return now;
}

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

/// The pitch that the music control gives a tune now, if it sets one.
std::optional<double> routePitch(std::string_view tune) {
    const bool genocide = global.genocide();
    if (tune == ruins || tune == underground) return genocide ? 0.6 : 1;
    if (tune == town) return genocide ? 0.5 : 1;
    if (tune == emptied && genocide) {
        const int left = global.area2monsters;
        if (left == 8) return std::nullopt;
        return left > 8 ? 0.9 : left > 0 ? 0.8 : 0.6;
    }
    return std::nullopt;
}

/// Follows the music through the whole game, and says where it is not as the tables have it.
class Ear {
public:
    Ear(Harness& game, Route route) : game_(game), route_(route) {}

    void afterFrame() {
        Audio& audio = game_.world.audio();
        const Snapshot now = listen(audio);
        World& world = game_.world;
        const std::vector<std::string> restarted = restarts();
        const bool fighting = world.exists("objToFight") || world.exists("objFight");
        if (world.room().name != room_) {
            room_ = world.room().name;
            frames_ = 0;
            lastPage_.clear();
        } else if (++frames_ == 1) {
            arrive(now);
        }
        if (frames_ < 2) {
            for (const std::string& tune : restarted) fault(tune + " starts again as she enters");
        } else {
            if (auto* director = world.first<objGLOBALDIALOGUE>()) lastPage_ = firstLine(director->text());
            const bool shopping = world.exists("objShop");
            const std::string at = world.exists("objSoulDie")          ? "game over"
                                   : fighting || wasFighting_          ? "battle"
                                   : shopping || wasShopping_          ? "shop"
                                   : world.exists<objGLOBALDIALOGUE>() ? lastPage_
                                   : lastPage_.empty()                 ? ""
                                                                       : "after " + lastPage_;
            compare(before_, now, at);
            for (const std::string& tune : restarted) heard(tune, starts, at);
            if (now.route == before_.route && now.monstersLeft == before_.monstersLeft) checkPitches(now);
        }
        watchTheBattle(now);
        wasFighting_ = fighting;
        wasShopping_ = world.exists("objShop");
        before_ = now;
    }

    /// What was left unmet or unforeseen, one line each.
    std::string faults() const {
        std::string all = faults_;
        for (const Cue& cue : cues) {
            if (cue.routes.contains(route_) && !met_.contains(&cue))
                all += std::string(cue.room) + ": " + std::string(cue.tune) + " never " + changeName(cue.change) +
                       " at \"" + std::string(cue.at) + "\"\n";
        }
        return all;
    }

    int battlesPausingAndResuming = 0;

private:
    /// The first few are enough to tell what is wrong, and a fault of every frame would take long to write down.
    void fault(const std::string& what) {
        if (std::ranges::count(faults_, '\n') < 40) faults_ += room_ + ": " + what + "\n";
    }

    /// The tunes started in the last frame that were playing before it.
    std::vector<std::string> restarts() {
        std::vector<std::string> tunes;
        const std::vector<std::string>& started = game_.started();
        for (; noted_ < started.size(); ++noted_) {
            if (before_.paused.contains(started[noted_])) tunes.push_back(started[noted_]);
        }
        return tunes;
    }

    void arrive(const Snapshot& now) {
        const auto row = std::ranges::find_if(
            roomTunes, [&](const RoomTune& r) { return std::ranges::find(r.rooms, room_) != r.rooms.end(); });
        if (row == std::end(roomTunes)) return fault("has no row");
        Tunes heard;
        for (const auto& [name, paused] : now.paused) heard.push_back(name);
        Tunes expected = global.genocide() ? row->on : row->off;
        std::ranges::sort(expected);
        if (heard != expected) {
            std::string names;
            for (const std::string_view name : heard) names += " " + std::string(name);
            fault("on arrival plays" + names);
        }
        checkPitches(now);
    }

    void checkPitches(const Snapshot& now) {
        if (!game_.world.exists("objMusicControl")) return;
        for (const auto& [name, paused] : now.paused) {
            const std::optional<double> pitch = routePitch(name);
            if (pitch && game_.world.audio().pitch(name) != *pitch)
                fault(name + " at pitch " + std::to_string(game_.world.audio().pitch(name)));
        }
    }

    void compare(const Snapshot& before, const Snapshot& now, const std::string& at) {
        for (const auto& [name, paused] : now.paused) {
            const auto was = before.paused.find(name);
            if (was == before.paused.end())
                heard(name, starts, at);
            else if (paused != was->second)
                heard(name, paused ? pauses : resumes, at);
        }
        for (const auto& [name, paused] : before.paused) {
            if (!now.paused.contains(name)) heard(name, stops, at);
        }
    }

    void heard(const std::string& tune, Change change, const std::string& at) {
        for (const Cue& cue : cues) {
            if (cue.tune == tune && cue.change == change && cue.at == at && cue.routes.contains(route_) &&
                (cue.room.empty() || cue.room == room_)) {
                met_.insert(&cue);
                if (cue.pitch && game_.world.audio().pitch(tune) != *cue.pitch)
                    fault(tune + " " + changeName(change) + " at pitch " +
                          std::to_string(game_.world.audio().pitch(tune)));
                return;
            }
        }
        fault(tune + " " + changeName(change) + " at \"" + at + "\" unforeseen");
    }

    /// A battle's way in pauses the area's tune and its end resumes it; none starts in between.
    void watchTheBattle(const Snapshot& now) {
        World& world = game_.world;
        const bool entering = world.exists("objToFight");
        const bool fighting = world.exists("objFight");
        if (entering && !wasEntering_) {
            pausedByTheBattle_.clear();
            for (const std::string_view tune : areaTunes) {
                const auto found = now.paused.find(std::string(tune));
                if (found != now.paused.end() && !found->second) pausedByTheBattle_.emplace_back(tune);
            }
        }
        if (fighting) {
            for (const std::string& tune : pausedByTheBattle_) {
                if (!now.paused.contains(tune) || !now.paused.at(tune)) fault(tune + " is not paused in the battle");
            }
            for (const std::string_view tune : areaTunes) {
                const auto all = world.audio().allPlaying();
                if (std::ranges::count(all, tune) > 1) fault(std::string(tune) + " plays twice in the battle");
            }
        }
        if (wasInBattle_ && !fighting && !world.exists("objSoulDie") && !pausedByTheBattle_.empty()) {
            for (const std::string& tune : pausedByTheBattle_) {
                if (!now.paused.contains(tune) || now.paused.at(tune)) fault(tune + " is not resumed after the battle");
            }
            ++battlesPausingAndResuming;
            pausedByTheBattle_.clear();
        }
        wasEntering_ = entering;
        wasInBattle_ = fighting;
    }

    Harness& game_;
    Route route_;
    std::string room_;
    int frames_ = 0;
    std::string lastPage_;
    Snapshot before_;
    bool wasFighting_ = false;
    bool wasShopping_ = false;
    bool wasEntering_ = false;
    bool wasInBattle_ = false;
    std::vector<std::string> pausedByTheBattle_;
    std::size_t noted_ = 0;
    std::set<const Cue*> met_;
    std::string faults_;
};

class Music : public testing::TestWithParam<Route> {};

TEST_P(Music, IsHeardInEachRoomAndAtEachMomentAsTheTablesSay) {
    Harness game;
    game.host.currentMonth = 10;
    Ear ear(game, GetParam());
    game.listen();
    game.afterFrame = [&] { ear.afterFrame(); };
    playTheWholeGame(game, GetParam());
    EXPECT_EQ(ear.faults(), "");
    EXPECT_GT(ear.battlesPausingAndResuming, 0);
}

INSTANTIATE_TEST_SUITE_P(OnEachRoute, Music, testing::Values(Route::pacifist, Route::neutral, Route::genocide),
                         [](const auto& test) { return std::string(routeName(test.param)); });

/// Enters an underground room that holds nothing but its music control.
void enterWithMusicOnly(Harness& game, std::string_view room) {
    game.enterRoom(Room{.name = std::string(room), .placements = {{.type = "objMusicControl"}}}, {});
    game.wait(1);
}

TEST(MusicAtItsEdges, TheEmptiedThemeSlowsAsTheMonstersOfTheSecondAreaDie) {
    // Eight left is the one count that sets nothing, and leaves what was set as she came in.
    Harness game;
    global.route = Route::genocide;
    global.area2monsters = 13;
    enterWithMusicOnly(game, "rmDSavePoint");
    const std::pair<int, double> counts[] = {{13, 0.9}, {9, 0.9}, {8, 0.9}, {7, 0.8}, {1, 0.8}, {0, 0.6}};
    for (const auto& [left, pitch] : counts) {
        global.area2monsters = left;
        game.wait(1);
        EXPECT_EQ(game.world.audio().pitch(emptied), pitch) << left;
    }
}

TEST(MusicAtItsEdges, AChangeOfRouteInEachUndergroundRoomSwapsItsThemeAndSilencesTheTown) {
    for (const std::string_view room : {"rmDUndergroundEntrance", "rmDHallway", "rmDSavePoint", "rmDUEnd"}) {
        for (const bool toGenocide : {true, false}) {
            SCOPED_TRACE(testing::Message() << room << (toGenocide ? " to Genocide" : " from Genocide"));
            Harness game;
            global.event = StoryEvent::brothersMet;
            global.route = toGenocide ? Route::pacifist : Route::genocide;
            enterWithMusicOnly(game, room);
            const std::string before(toGenocide ? underground : emptied);
            const std::string after(toGenocide ? emptied : underground);
            ASSERT_EQ(game.world.audio().allPlaying(), std::vector{before});
            game.world.audio().loop(town);
            global.route = toGenocide ? Route::genocide : Route::neutral;
            game.wait(1);
            EXPECT_EQ(game.world.audio().allPlaying(), std::vector{after});
        }
    }
}

TEST(MusicAtItsEdges, TheHallwayStaysAsItWasUntilTheBrothersHaveMet) {
    const struct {
        StoryEvent event;
        Route route;
        std::vector<std::string> heard;
    } cases[] = {{StoryEvent::asleep, Route::pacifist, {std::string(town)}},
                 {StoryEvent::zoltWalkedOff, Route::pacifist, {std::string(town)}},
                 {StoryEvent::zoltWalkedOff, Route::genocide, {std::string(town)}},
                 {StoryEvent::brothersMet, Route::pacifist, {std::string(underground)}},
                 {StoryEvent::brothersMet, Route::genocide, {std::string(emptied)}}};
    for (const auto& [event, route, heard] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(event) << " " << routeName(route));
        Harness game;
        global.event = event;
        global.route = route;
        game.world.audio().setPitch(emptied, 1);
        game.world.audio().loop(town);
        enterWithMusicOnly(game, "rmDHallway");
        game.wait(1);
        EXPECT_EQ(game.world.audio().allPlaying(), heard);
        // The pitch of the emptied theme is the one thing that its control sets before it leaves.
        EXPECT_EQ(game.world.audio().pitch(emptied), route == Route::genocide ? 0.9 : 1);
        EXPECT_EQ(game.world.exists("objMusicControl"), event == StoryEvent::brothersMet);
    }
}

} // namespace
} // namespace corvie::story
