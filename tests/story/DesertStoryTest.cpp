/*
 * Plays the desert stretch by stretch and as a whole, on each route and through the answers that
 * matter. Tests start with begin, run the stretches from Desert.h, and then compare the
 * transcript, the world and the shared global state with what the story should leave. What shows
 * for a few frames is caught on the way, by Sightings or by a function hung on game.afterFrame.
 * Such hooks write to locals of the test, so they are taken off again once the stretch they watch
 * is over.
 */
#include <gtest/gtest.h>

#include "dialogue/Faces.h"
#include "drive/Fighter.h"
#include "runtime/Fault.h"
#include "state/HandOvers.h"
#include "story/Desert.h"
#include "story/Sightings.h"
#include "story/Story.h"
#include "world/common/Spikes.h"
#include "world/karnox/Zolt.h"

namespace corvie::story {
namespace {

void befriend(Harness& game) {
    Fighter(game).befriend();
}
void kill(Harness& game) {
    Fighter(game).kill();
}

class DesertStory : public Story {
protected:
    // Befriending is the default tactic; a test that needs killing puts its own into play.fight.
    DesertStory() : Story(befriend, {.spawn = {80, 280}}) {}
};

TEST_F(DesertStory, EveryWayThroughTheAmbushEndsWithBothBrothersMetAndNoHarmDone) {
    struct Case {
        Route route;
        Answer hug;
        std::string heard;
    };
    const Case cases[] = {
        {Route::pacifist, hugHim, "SPRING-LOADED RIBS"},
        {Route::neutral, doNotHug, "LUCKY DAY"},
        {Route::genocide, hugHim, "LET IT DIE"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.heard);
        begin("rmDIntro", StoryEvent::zibJoined, test.route, {120, 240});
        meetTheBrothers(play, test.hug);
        // Comparing addresses makes this exact: the case's own phrase must have been read and the
        // phrases of the other two must not.
        for (const Case& other : cases) EXPECT_EQ(play.hasRead(other.heard), &other == &test) << other.heard;
        EXPECT_EQ(play.hasRead("my challenge"), test.route != Route::genocide);
        EXPECT_EQ(global.event, StoryEvent::brothersMet);
        EXPECT_EQ(global.hp, 20);
        EXPECT_EQ(global.zibSpeakMax, 2);
    }
}

TEST_F(DesertStory, TheAmbushShowsEachFaceAndTurnAtItsWordsAndThePatchingUpIsHeard) {
    struct Sight {
        std::string words;
        std::string sprite;
        int frame;
    };
    const Sight sights[] = {
        {"an entire minute!", "sprZoltRight", 0},
        {"I am no botanist", "sprZoltUp", 0},
        {"peculiar shape", "sprZoltRight", 0},
        {"all by myself!", "sprZoltFace", static_cast<int>(ZoltFace::elated)},
        {"all by myself!", "sprZoltUp", 0},
        {"GOOD AS USED", "sprGorlathFace", static_cast<int>(GorlathFace::lazy)},
    };
    begin("rmDIntro", StoryEvent::zibJoined, Route::pacifist, {120, 240});
    std::vector<std::string> words;
    for (const Sight& sight : sights) words.push_back(sight.words);
    // Has to exist before the scene starts, since it gathers what is on screen and what sounds
    // while the scene runs. A phrase may be listed twice, as "all by myself!" is, to check two
    // sprites at the same words.
    const Sightings seen(game, words);
    meetTheBrothers(play, hugHim);
    for (const Sight& sight : sights)
        EXPECT_EQ(seen.frameOf(sight.words, sight.sprite), sight.frame) << sight.sprite << " at " << sight.words;
    EXPECT_TRUE(seen.heard("GOOD AS USED", "sndHeal"));
}

TEST_F(DesertStory, TheHugCannotLeaveHerInAWall) {
    for (const Key side : {Key::Up, Key::Down}) {
        begin("rmDHallway", StoryEvent::shadowFaded, Route::pacifist, {1200, 320});
        // Holding a side key along with Right presses her against the upper or the lower edge of
        // the hallway before the scene takes over. Wherever that leaves her, the hug must end at
        // the same offset from the cactus.
        game.hold(side);
        game.holdFor(Key::Right, 50);
        game.release(side);
        play.sitThrough({hugHim});
        EXPECT_EQ(global.event, StoryEvent::brothersMet);
        const Instance* cactus = game.world.first("objISCactus");
        ASSERT_NE(cactus, nullptr) << "no cactus is left in " << game.world.room().name;
        EXPECT_EQ(game.player().position(), cactus->position() + (Point{60, 40}));
    }
}

TEST_F(DesertStory, TheQuizsLastQuestionHasNoFatalAnswer) {
    for (const Answer dish : {Answer::left, Answer::right}) {
        begin("rmDSavePoint", StoryEvent::brothersMet);
        bool atEaseAsHeAnswers = false;
        game.afterFrame = [&] {
            const auto* zolt = game.world.first<objZolt>();
            // The flag is sticky: one frame with his answer on screen and defaultt set is enough,
            // and later frames cannot clear it.
            if (zolt && (game.shows("Correct!") || game.shows("Wrong."))) atEaseAsHeAnswers |= zolt->defaultt;
        };
        sitTheQuiz(play, {Answer::right, Answer::left, dish});
        game.afterFrame = nullptr;
        EXPECT_TRUE(atEaseAsHeAnswers) << "whichever dish she names";
        EXPECT_EQ(play.hasRead("Everybody says tacos"), dish == Answer::right);
        EXPECT_EQ(global.event, StoryEvent::guardAhead);
        EXPECT_FALSE(game.world.audio().paused("musExcessOfToxicity"));
    }
}

TEST_F(DesertStory, AWrongAnswerToEitherOtherQuestionIsTheEndOfHer) {
    // The first list fails at the first question. The second gets that one right and fails at the
    // next, where left would have been correct.
    for (const std::vector<Answer>& answers : {std::vector{Answer::left}, {Answer::right, Answer::right}}) {
        begin("rmDSavePoint", StoryEvent::brothersMet);
        // Her death cuts the quiz short, so the stretch cannot finish and ends in a Fault. That is
        // the expected way out here, and the checks below look at what it left behind.
        EXPECT_THROW(sitTheQuiz(play, answers), Fault);
        EXPECT_TRUE(play.hasRead("W  R  O  N  G"));
        EXPECT_TRUE(game.world.exists(game.world.provided<HandOvers>().gameOver));
    }
}

TEST_F(DesertStory, EachRouteCrossesTheDesertAndWalkingBackReplaysNothing) {
    struct Case {
        Route route;
        Playthrough::Tactics tactics;
        std::string quizEnding;
        std::string atTheStand;
    };
    const Case cases[] = {
        {Route::pacifist, befriend, "Splendid", "being a rug"},
        {Route::neutral, kill, "Splendid", "say sorry"},
        {Route::genocide, kill, "postponement", "Quiet, at last"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.atTheStand);
        begin("rmDIntro", StoryEvent::zibJoined, test.route, {120, 240});
        // Replaces the fixture's tactic for this case, so a pacifist befriends and the other two
        // routes kill in whatever battles follow.
        play.fight = test.tactics;
        meetTheBrothers(play, doNotHug);
        bool hisTuneAtHisPuzzle = false;
        game.afterFrame = [&] {
            // Either line will do, as the words at his puzzle are not the same in every case. The
            // hook covers the cliffside and the quiz, and one frame with both the words and the
            // tune is enough.
            const bool atHisPuzzle = game.shows("Eight cacti") || game.shows("That cactus on the road");
            hisTuneAtHisPuzzle |= atHisPuzzle && game.world.audio().playing("musEhHehHah");
        };
        visitTheCliffside(play);
        sitTheQuiz(play);
        game.afterFrame = nullptr;
        EXPECT_TRUE(hisTuneAtHisPuzzle);
        passTheGuard(play);
        visitTheSandman(play);
        crossTheGeysers(play);
        solveTheMaze(play);
        EXPECT_EQ(global.event, StoryEvent::hotDogStand);
        EXPECT_EQ(global.sandmanLevel, 2);
        EXPECT_TRUE(play.hasRead(test.quizEnding));
        EXPECT_EQ(play.hasRead("GO, THEN"), test.route == Route::pacifist);

        // From here the transcript holds just the way back to rmDIntro and out again as far as
        // rmDHoundel, which must be silent. The stand is used after that check, because it is
        // meant to speak.
        play.transcript.clear();
        play.goThrough({"rmDGeyserRoom1", "rmDThreeWays", "rmDHoundel", "rmDSecondMeet", "rmDSavePoint", "rmDHallway",
                        "rmDIntro", "rmDHallway", "rmDSavePoint", "rmDSecondMeet", "rmDHoundel"});
        EXPECT_EQ(play.transcript, "");
        play.use("objDogstand");
        EXPECT_TRUE(play.hasRead(test.atTheStand)) << play.transcript;
    }
}

TEST_F(DesertStory, ZoltCallsHerBackIntoTheMazeUntilHeRunsOutOfWords) {
    begin("rmDGeyserPuzzle", StoryEvent::guardFought);
    play.walkTo({110, 280});
    // Three different scoldings, then the same dots twice: the fifth try shows that he stays at
    // his last line and does not start over.
    for (const std::string_view words : {"cannot simply", "ornamental", "little brat", "* ...\n", "* ...\n"}) {
        play.transcript.clear();
        game.holdFor(Key::Left, 10);
        play.sitThrough();
        EXPECT_TRUE(play.hasRead(words)) << play.transcript;
        // Ten frames to the left could take her 60 pixels, from 110 to 50 on the first try, but
        // each scene has to leave her at 80, ready for the next.
        EXPECT_EQ(game.player().x, 80);
    }

    solveTheMaze(play);
    EXPECT_EQ(global.event, StoryEvent::hotDogStand);
    EXPECT_EQ(global.hp, 20);
    // Solving the maze after all those interruptions must leave no trace of them: full health,
    // free movement and every set of spikes down.
    EXPECT_FALSE(game.player().alping);
    for (const auto* spikes : game.world.all<objSpikes>()) EXPECT_FALSE(spikes->activated);
}

TEST_F(DesertStory, TheSandManWantsEveryGrittleAndACarrot) {
    begin("rmDSandman", StoryEvent::hotDogStand, Route::pacifist, {340, 400});
    // Level 2 and a carrot are not enough while a Grittle is missing: he must leave both the level
    // and the slot as they were. The slot is then emptied, so that the next talk can show that he
    // asks for the carrot.
    global.sandmanLevel = 2;
    global.item[1] = "Dirty Carrot";
    play.use("objSandmanOW");
    EXPECT_TRUE(play.hasRead("Two parts to go"));
    EXPECT_EQ(global.sandmanLevel, 2) << "he takes the carrot a Grittle short";
    EXPECT_EQ(global.item[1], "Dirty Carrot");
    global.item[1] = noItem;

    // Right turns the offer down and leaves the level alone; the second use, without an answer
    // given, accepts.
    play.use("objGrittle", {Answer::right});
    EXPECT_EQ(global.sandmanLevel, 2);
    play.use("objGrittle");
    play.use("objSandmanOW");
    EXPECT_TRUE(play.hasRead("It wants a carrot"));

    global.item[1] = "Dirty Carrot";
    // Refusing must keep the carrot. The same talk is then repeated without an answer, and that
    // one hands it over.
    play.use("objSandmanOW", {Answer::right});
    EXPECT_EQ(global.item[1], "Dirty Carrot");
    std::vector<double> framesWhileWaking;
    game.afterFrame = [&] {
        const Instance* him = game.world.first("objSandmanOW");
        // Samples are taken just while the level is 4, so an index into the list counts frames
        // since he began to wake.
        if (him && global.sandmanLevel == 4) framesWhileWaking.push_back(him->frame);
    };
    play.use("objSandmanOW");
    game.afterFrame = nullptr;
    // Finds the first sample that is not frame 3. Its index of 90 means that he held frame 3 for
    // exactly 90 frames, and its value of 5 that he went straight past 4. The assertion has to
    // come before the iterator is read, as the list may hold no such sample.
    const auto stirs = std::ranges::find_if(framesWhileWaking, [](double frame) { return frame != 3; });
    ASSERT_NE(stirs, framesWhileWaking.end());
    EXPECT_EQ(*stirs, 5);
    EXPECT_EQ(stirs - framesWhileWaking.begin(), 90);
    EXPECT_TRUE(play.hasRead("GOODBYE FOR NOW"));
    EXPECT_EQ(global.item[1], noItem);
    EXPECT_EQ(global.sandmanLevel, 6);

    // Leaving and coming back builds the room anew, which is where a Grittle already taken would
    // show up again.
    play.goThrough({"rmDThreeWays", "rmDSandman"});
    EXPECT_EQ(game.count("objGrittle"), 0);
    play.use("objSandmanOW");
    EXPECT_TRUE(play.hasRead("still warm"));
}

} // namespace
} // namespace corvie::story
