/*
 * Checks the town's conversations, its two places to buy things and the ways out of it, by playing
 * them and comparing the transcript and the global state. A test calls begin with a room, a story
 * event and often a route, then lets the KarnoxTown helpers or play act, and looks at what was
 * read. The transcript keeps growing, so tests that care which action produced a line clear it
 * first.
 */
#include <gtest/gtest.h>

#include "menus/Inventory.h"
#include "story/KarnoxTown.h"
#include "story/Story.h"

namespace corvie::story {
namespace {

class KarnoxTown : public Story {
protected:
    // Any battle that starts fails the test through this callback, so no test here can pass by
    // quietly fighting its way on.
    KarnoxTown()
        : Story([](Harness&) { FAIL() << "nobody fights in town"; }, {.spawn = {80, 320}, .secondAreaCleared = true}) {}

    // duelCalled is the event reached by leaving the diner after supper, so a test that starts
    // here can walk out without meeting that scene.
    void beginInTheDiner() { begin("rmDTSpindras", StoryEvent::duelCalled, Route::pacifist, {290, 440}); }
};

TEST_F(KarnoxTown, SupperAnswersEachQuestionOnceAndTheNorthRoadEndsTheGame) {
    const std::pair<Theme, std::string> answers[] = {
        {Theme::jovrin, "JOVRIN."},     {Theme::you, "NOT MUCH TO TELL"}, {Theme::food, "NO MAGIC FOOD"},
        {Theme::borval, "OLD KING"},    {Theme::toxins, "REGATTA"},       {Theme::zolt, "MY BROTHER."},
        {Theme::incident, "A TUESDAY"},
    };
    begin("rmDTBegin", StoryEvent::trapsBroken);
    sitDownWithGorlath(play);
    EXPECT_EQ(game.player().position(), (Point{112, 146}));
    for (const auto& [theme, opening] : answers) {
        // Each question is asked twice in a row. The transcript is cleared before each asking, so
        // the opening must be there the first time and missing the second.
        for (const bool isNew : {true, false}) {
            play.transcript.clear();
            askGorlath(play, theme);
            EXPECT_EQ(play.hasRead(opening), isNew) << opening;
        }
    }
    askGorlath(play, Theme::finish);
    play.sitThrough();
    EXPECT_TRUE(play.hasRead("ZIB."));
    leaveTheDiner(play);
    EXPECT_TRUE(play.hasRead("a duel"));
    EXPECT_EQ(global.event, StoryEvent::duelCalled);

    play.transcript.clear();
    // From here the transcript must stay empty: she goes back into the diner, out again, and to
    // the duel's room and back, and no scene may play twice.
    play.walkTo({100, 320});
    play.goThrough({"rmDTSpindras", "rmDTBegin", "rmDTZoltBattle", "rmDTBegin"});
    EXPECT_EQ(play.transcript, "") << "walking back replays a scene";
    takeTheNorthRoad(play);
    EXPECT_TRUE(game.world.inRoom("rmCredits"));
}

TEST_F(KarnoxTown, AQuestionIsChosenWhereTheCursorMovesToBeforeItGoesRound) {
    struct Case {
        std::vector<Key> before;
        Key withZ;
        bool chosen;
        Theme under;
    };
    // Z pressed together with a direction picks the question the cursor moves to, unless that move
    // goes round the list. In the first case Down lands on zolt and chooses it. In the second, Up
    // has gone round to incident, so Down goes round again to you, and nothing is chosen.
    const Case cases[] = {
        {{}, Key::Down, true, Theme::zolt},
        {{Key::Up}, Key::Down, false, Theme::you},
        {{}, Key::Up, false, Theme::incident},
        {{Key::Right}, Key::Right, false, Theme::you},
    };
    game.enterTestRoom();
    for (const Case& test : cases) {
        auto& questions = game.world.make<objGorlathAnswers>({});
        game.wait(3);
        for (const Key key : test.before) game.press(key);
        // Both keys go down before the single frame runs, so the move and the choice reach the
        // list together; pressing one after the other would test something else.
        game.hold(Key::Z);
        game.hold(test.withZ);
        game.wait(1);
        game.release(Key::Z);
        game.release(test.withZ);
        EXPECT_EQ(!questions.can, test.chosen) << static_cast<int>(test.under);
        EXPECT_EQ(test.chosen ? questions.theme : questions.underCursor(), test.under);
        // The old list is removed and a frame passes before the next case makes its own, so two
        // lists do not answer the same keys.
        questions.destroy();
        game.wait(1);
    }
}

TEST_F(KarnoxTown, SheFacesTheRoomForAsLongAsGorlathGreetsIt) {
    begin("rmDTSpindras", StoryEvent::toTheDiner, Route::pacifist, {304, 440});
    for (int presses = 0; presses < 100 && !game.shows("EVENING, ALL."); ++presses) game.press(Key::Z);
    ASSERT_TRUE(game.shows("EVENING, ALL.")) << game.drawn();
    // She is turned away on purpose while the greeting is still up; one frame later she must face
    // up again, which shows that the scene holds her direction and did not merely set it once.
    global.dir = Facing::down;
    game.wait(1);
    EXPECT_EQ(global.dir, Facing::up);
}

TEST_F(KarnoxTown, ZoltJudgesHerByWhatSheHasReallyDone) {
    struct Case {
        Route route;
        int monstersLeft;
        std::string heard;
        Route fought;
    };
    // The route alone does not decide. Genocide with 1 monster left is heard as "not clean" and
    // enters the duel as neutral; with 0 left it is "demon" and stays genocide.
    const Case cases[] = {
        {Route::pacifist, 13, "killed nobody", Route::pacifist},
        {Route::neutral, 5, "not clean", Route::neutral},
        {Route::genocide, 1, "not clean", Route::neutral},
        {Route::genocide, 0, "demon", Route::genocide},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.monstersLeft);
        begin("rmDTBegin", StoryEvent::trapsBroken, test.route);
        global.area2monsters = test.monstersLeft;
        if (!global.genocide()) {
            dineWithGorlath(play);
            leaveTheDiner(play);
        }
        walkToTheDuel(play);
        // The other cases' words must be absent as well. Comparing the words and not the cases
        // lets the two that share "not clean" both expect it.
        for (const Case& other : cases) EXPECT_EQ(play.hasRead(other.heard), other.heard == test.heard) << other.heard;
        EXPECT_EQ(global.route, test.fought);
        EXPECT_EQ(global.enemyIndex, enemy::zolt);
    }
}

TEST_F(KarnoxTown, OnGenocideTheDinerIsShutButTheRoadIsOpen) {
    begin("rmDTBegin", StoryEvent::trapsBroken, Route::genocide);
    for (const char* thing : {"objCaddow", "objCaddow", "objSpindraDoor", "objKnockableDoor"}) play.use(thing);
    for (const char* words : {"so quiet", "Closed.", "Obviously"}) EXPECT_TRUE(play.hasRead(words)) << words;
    takeTheNorthRoad(play);
    EXPECT_TRUE(game.world.inRoom("rmCredits"));
}

TEST_F(KarnoxTown, EverybodyHasTheirOwnSayAndTheStrangerDoesNotComeBackForMore) {
    // Clearing first ties the words to this one use. That matters for objCaddow, who is heard
    // twice in a row and must say something different the second time.
    const auto hear = [&](const char* type, const char* words) {
        play.transcript.clear();
        play.use(type);
        EXPECT_TRUE(play.hasRead(words)) << type << " says " << play.transcript;
    };
    begin("rmDTSpindras", StoryEvent::supperOver, Route::pacifist, {280, 400});
    play.walkTo({280, 430});
    // This first try at leaving runs into the scene that moves the story from supperOver to
    // duelCalled. The guests are heard after it, and leaveTheDiner then takes her out.
    Walker(game).leaveFor("rmDTBegin");
    play.sitThrough();
    ASSERT_EQ(global.event, StoryEvent::duelCalled);
    hear("objRestNPC1", "a fish");
    hear("objRestNPC2", "Spider Cider");
    hear("objRestNPC3", "dentisht");
    leaveTheDiner(play);
    hear("objWelcomeSign", "NORTH ROAD");
    hear("objCaddow", "I'm Caddow");
    hear("objCaddow", "I like you");
    hear("objKnockableDoor", "You knock");
    hear("objZoltHouseKnock", "Nobody");
    hear("objBearNPC", "vote for them");
    hear("objSlimeDadNPC", "my boy");
    play.goThrough({"rmDTUpper"});
    hear("objUselessSecret", "no secret");
}

TEST_F(KarnoxTown, SpindraServesOnlyWhatIsPaidForAndFits) {
    constexpr Answer donut = Answer::left, cider = Answer::right, yes = Answer::left, no = Answer::right;
    struct Case {
        std::vector<Answer> answers;
        int gold;
        bool full;
        std::string heard;
        std::string served;
        int change;
    };
    // With 20 G the cider leaves 0. With 19 G and full pockets she hears "enough", so the price is
    // checked before the room; with 50 G and full pockets it is the room that stops her. Where
    // nothing is served, the gold stays as it was.
    const Case cases[] = {
        {{donut, yes}, 12, false, "You got", "Spider Donut", 0},
        {{cider, yes}, 20, false, "You got", "Spider Cider", 0},
        {{cider, yes}, 19, true, "enough", "", 19},
        {{donut, yes}, 50, true, "are full", "", 50},
        {{cider, no}, 50, false, "Welcome", "", 50},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.heard + test.served);
        // Every case needs a fresh start: the second expects no Spider Donut, though the first has
        // just bought one.
        beginInTheDiner();
        global.g = test.gold;
        // The filler is neither of the wares, so the check on what she carries still tells whether
        // one was served.
        if (test.full) global.item.fill("Dirty Carrot");
        play.use("objSpindraOW", test.answers);
        EXPECT_TRUE(play.hasRead(test.heard)) << play.transcript;
        EXPECT_TRUE(play.hasRead(test.answers[0] == donut ? "* 12 G." : "* 20 G.")) << "the price asked";
        EXPECT_EQ(global.g, test.change);
        for (const char* ware : {"Spider Donut", "Spider Cider"}) EXPECT_EQ(carries(ware), test.served == ware);
    }
}

TEST_F(KarnoxTown, TheShopIsThroughTheCurtain) {
    beginInTheDiner();
    global.g = 3;
    // Rows count from 0, so row 3 means three Downs from the top. The ware there costs all of her
    // 3 G.
    buyFromTheShop(play, 3);
    EXPECT_TRUE(carries("Dirty Carrot"));
    EXPECT_EQ(global.g, 0);
    leaveTheDiner(play);
}

TEST_F(KarnoxTown, TheWorkshopsOldBoxAsksWithoutWakingThePie) {
    begin("rmWorkshop", StoryEvent::duelCalled, Route::pacifist, {320, 300});
    // The dialogue objects are looked for straight after the use, with no reading in between that
    // could close them.
    ASSERT_TRUE(Walker(game).use("objOldBox"));
    EXPECT_TRUE(game.world.exists("objBoxDialogue"));
    EXPECT_FALSE(game.world.exists("objPieDialogue"));
}

} // namespace
} // namespace corvie::story
