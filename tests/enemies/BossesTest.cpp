/*
 * Plays the boss battles whole or in single attacks and checks how they end, what is drawn and
 * said on the way, and that their attacks can be survived. A fixture joins the test framework to
 * Arena and starts a new game for each test; route, event and items are set before a battle is
 * met, because they shape it. Callbacks after each frame record sprites, text or lost HP. The fire
 * wheel is tested by searching for a course in one battle and playing it in a second one built in
 * the same way, from the same seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "battle/BattleBox.h"
#include "battle/Soul.h"
#include "drive/Foresight.h"
#include "platform/PixelCanvas.h"
#include "story/OldTown.h"
#include "support/Arena.h"

namespace corvie {
namespace {

class Bosses : public testing::Test, public Arena {
protected:
    Bosses() { game.newGame(); }

    void packLunch() { global.item[0] = global.item[1] = "Monster Candy"; }
    // The transcript grows over the whole battle unless a test clears it, so a match may come from
    // any earlier turn.
    bool hasRead(std::string_view words) const { return fighter.transcript.find(words) != std::string::npos; }

    // The event and the room must be in place before the story's part runs. That part leads to the
    // battle and calls the tactics there, so they run in the middle of the visit, not before it.
    void visitTheGhost(const std::function<void()>& tactics) {
        global.event = StoryEvent::thrownOverSpikes;
        packLunch();
        game.enterRoom("rmRRHTown2", {80, 320});
        Playthrough play(game, [&](Harness&) { tactics(); });
        story::visitTheGhost(play);
    }
};

TEST_F(Bosses, TheGhostFoilsAFlightAndGivesInToTheThirteenthReason) {
    visitTheGhost([&] {
        fighter.flee();
        // A flight that worked would leave no battle, and the next lines look into it.
        ASSERT_NE(fight(), nullptr);
        EXPECT_TRUE(hasRead("* Didn't work..."));
        EXPECT_EQ(fight()->turn, 1);
        EXPECT_TRUE(game.world.audio().playing("musFailedStar"));
        fighter.act(1);
        fighter.befriend();
    });
    // The percentages go up by 8 with each reason: 8, 40, 72 and 96 belong to the first, fifth,
    // ninth and twelfth. A thirteenth would pass 100, and the last entry is the victory that comes
    // instead.
    for (const char* words : {"finds fault with your form.", "''Lankrig''.", "(8%)", "resonating..? (40%)",
                              "any reason. (72%)", "(96%)", "successfully!\n* YOU WON!\n* You got 0 EXP"}) {
        EXPECT_TRUE(hasRead(words)) << words;
    }
    EXPECT_EQ(global.lankrigState, 1);
    EXPECT_GE(global.g, 100);
}

TEST_F(Bosses, BeatingTheGhostKillsNobody) {
    visitTheGhost([&] { fighter.kill(); });
    // Beating him leaves 2 here, where giving in leaves 1. Neither the kill count nor the route is
    // touched by it.
    EXPECT_EQ(global.lankrigState, 2);
    EXPECT_EQ(global.kills, 0);
    EXPECT_EQ(global.route, Route::pacifist);
}

TEST_F(Bosses, TheGhostsHandsSwingAboveTheBox) {
    meet(enemy::lankrig);
    constexpr int boxTop = 248;
    int lowest = 0;
    // Two whole swings, above the box's top edge and beside his body.
    for (int frame = 0; frame < 160; ++frame) {
        game.wait(1);
        const PixelCanvas& picture = game.picture();
        for (int y = 150; y < boxTop; ++y) {
            for (int x = 20; x < 620; ++x) {
                // The columns from 250 to 389 are left out because his body is there. What remains
                // is black unless a hand is in it, and the largest y with any other colour is the
                // lowest point that the hands reach.
                if ((x < 250 || x >= 390) && picture.pixel(x, y) != colours::black) lowest = std::max(lowest, y);
            }
        }
    }
    // The variable starts at 0, so this fails if nothing was drawn beside him, and the upper limit
    // alone cannot be met by an empty picture.
    EXPECT_GT(lowest, 150) << "his hands are drawn";
    EXPECT_LT(lowest, 236) << "his fingers reach below his speech bubble, or to the box";
}

TEST_F(Bosses, TheGhostsArmsHangMirroredOnEitherSideOfHim) {
    meet(enemy::lankrig);
    const DrawnSprite* body = game.frame().sprite("sprLankrig");
    const auto arms = game.frame().spritesNamed("sprLankrigArm");
    ASSERT_TRUE(body);
    ASSERT_EQ(arms.size(), 2U);
    for (const DrawnSprite* arm : arms) {
        const double side = arm->at.x > body->at.x ? 1 : -1;
        // The arms are drawn at twice their size, and the sign of the scale mirrors them: 2 for
        // the one to his right on the screen, -2 for the other.
        EXPECT_EQ(arm->scale.x, 2 * side) << "the arm at " << arm->at.x << " faces away from him";
    }
}

TEST_F(Bosses, TheGhostsClawsComeOpenAndShutAsTheyStop) {
    game.afterFrame = [] { global.hp = global.hpMax; };
    meet(enemy::lankrig);
    game.world.make<objSoul>(fight()->boxCentre());
    game.world.make("objLankrigClaw", {});
    fight()->beginAttack(350);
    std::map<std::string, std::set<int>> drawn; // the claws' frames, by what the pair is doing
    bool moved = false;
    // Until the first pair withdraws and brings the next.
    for (int frame = 0; frame < 48; ++frame) {
        game.wait(1);
        // The pair counts as moving if either claw has any speed, so both are judged by one state.
        bool moving = false;
        for (const char* type : {"objLankrigClaw", "objLankrigClaw2"}) {
            for (const Instance* claw : game.world.all(type)) moving = moving || claw->speed() > 0;
        }
        // Once set, this stays set. It is what separates the rest before the claws close from the
        // rest after it, as both have a speed of 0.
        moved = moved || moving;
        for (const DrawnSprite* claw : game.frame().spritesNamed("sprLankrigClaw")) {
            // For example, a pair at rest that has never moved is filed under "waiting", and the
            // same pair at rest after its run under "shut".
            drawn[moving ? "closing" : moved ? "shut" : "waiting"].insert(claw->frame);
        }
    }
    EXPECT_EQ(drawn["waiting"], std::set<int>{0});
    EXPECT_EQ(drawn["closing"], std::set<int>{0});
    EXPECT_EQ(drawn["shut"], std::set<int>{1});
}

TEST_F(Bosses, TheKingHearsNoPleaUntilHeLooksAndTheSeventhIsAHug) {
    game.afterFrame = [] { global.hp = global.hpMax; };
    meet(enemy::borval);
    for (int calls = 0; calls < 5; ++calls) {
        fighter.act(2);
        // A plea that he does not hear must not count as a use. This is checked with none to four
        // calls of the other act behind it; the fifth call follows, and only then do pleas count.
        EXPECT_EQ(fight()->uses(2), 0) << "after " << calls << " calls";
        fighter.act(1);
    }
    for (int pleas = 1; pleas < 7; ++pleas) {
        fighter.act(2);
        // The battle has to outlast the first six pleas, and the next line would follow a null
        // pointer if it did not.
        ASSERT_NE(fight(), nullptr) << "after " << pleas << " pleas";
        EXPECT_EQ(fight()->uses(2), pleas);
    }
    EXPECT_TRUE(hasRead("BEG became HUG"));
    fighter.act(2);
    // The seventh ends the battle without a death: he is still alive, she earns no gold and the
    // battle's objects and music are gone.
    EXPECT_EQ(fight(), nullptr);
    EXPECT_EQ(game.count("objDarkAfterBorval"), 1);
    EXPECT_FALSE(game.world.exists<BattleObject>());
    EXPECT_FALSE(game.world.audio().playing("musFireFighter"));
    EXPECT_TRUE(global.borvalAlive);
    EXPECT_EQ(global.g, 0);
}

TEST_F(Bosses, TheKingSaysTheSameEveryTurn) {
    game.afterFrame = [] { global.hp = global.hpMax; };
    meet(enemy::borval);
    std::set<std::string> said;
    for (int turn = 0; turn < 6; ++turn) {
        // Clearing the transcript first makes each turn bring its own lines, so old ones cannot
        // stand in for what he says now.
        fighter.transcript.clear();
        fighter.act(0);
        std::istringstream lines(fighter.transcript);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("..")) said.insert(line);
        }
    }
    // Six turns leave one entry only if the line was there and never varied. A set with none would
    // mean that he said nothing.
    EXPECT_EQ(said.size(), 1U);
}

// The parameter is the route on which she meets him, so that the expected values can be chosen
// from it.
class KingsDeath : public Bosses, public testing::WithParamInterface<Route> {};

TEST_P(KingsDeath, SaysHisLastWordsByRoutePaysOnceAndSetsHerFree) {
    global.route = GetParam();
    // The route as it was before the battle is kept, since his death can change it: a pacifist
    // comes out neutral.
    const bool genocide = global.genocide();
    if (genocide) { // as emptying the ruins leaves her
        global.area1monsters = 0;
        global.lv = 3;
    }
    packLunch();
    meet(enemy::borval);
    std::set<int> shown; // frames of the king kneeling in the dark, and of his face
    std::string said;    // his last words, as far as each line is typed
    game.afterFrame = [&] {
        for (const DrawnSprite* part : game.frame().spritesNamed("sprBorvalBattle")) {
            // Only what the death scene itself draws is collected, as the same sprite also serves
            // during the battle.
            if (part->by == "objBorvalDeathScene") shown.insert(part->frame);
        }
        for (const DrawnText& text : game.frame().texts) {
            // The text is added anew in every frame, so it holds each line at all its stages of
            // typing. That does no harm to the searches below, which look for pieces of finished
            // lines.
            if (text.by == "objBorvalDeathScene") said += text.text + '\n';
        }
    };
    fighter.kill();
    EXPECT_FALSE(hasRead("YOU WON"));
    EXPECT_EQ(global.route, genocide ? Route::genocide : Route::neutral);
    EXPECT_EQ(global.expp, genocide ? 125 : 20);
    // On the genocide route she starts at level 3 and the 125 points take her to 5; otherwise 20
    // points take her to 2. The single kill shows that he is not counted twice.
    EXPECT_EQ(global.lv, genocide ? 5 : 2);
    EXPECT_EQ(global.kills, 1);
    EXPECT_EQ(global.event, StoryEvent::kingGone);
    EXPECT_FALSE(global.borvalAlive);
    EXPECT_FALSE(game.world.exists<BattleObject>());
    // The dark scene must let go of her within 40 frames of the battle's end.
    EXPECT_TRUE(game.waitUntil([&] { return game.player().canMove; }, 40));
    constexpr int kneeling = 11;
    constexpr int stricken = 12;
    constexpr int proud = 13;
    constexpr int leering = 14;
    constexpr int darkKneeling = 24;
    // The two versions share only the stricken face. As the sets are compared whole, a frame from
    // the other route's version fails the test.
    const std::set<int> expected =
        genocide ? std::set<int>{darkKneeling, stricken, leering} : std::set<int>{kneeling, stricken, proud};
    EXPECT_EQ(shown, expected);
    // He blesses her, or warns her of who comes after him.
    EXPECT_NE(said.find("I have felled"), std::string::npos);
    // Each comparison works both ways: the words must be there on their own route and must be
    // missing on the others.
    EXPECT_EQ(said.find("very... prou") != std::string::npos, !genocide);
    EXPECT_EQ(said.find("like so much...\nkindling") != std::string::npos, genocide);
}

TEST_F(Bosses, TheKingsExperienceRaisesTheLevelOnReachingTheThresholdAndNotBefore) {
    // He is worth 20 points off the genocide route and the next level needs 30. With 9 she gets to
    // 29 and stays at level 2; with 10 she gets to exactly 30 and rises to 3.
    for (const auto& [experience, level] : {std::pair(9, 2), {10, 3}}) {
        global.lv = 2;
        global.expp = experience;
        packLunch();
        meet(enemy::borval);
        ASSERT_EQ(global.expn, 30);
        // Listening starts before the kill, so the level's sound falls within what is heard.
        game.listen();
        fighter.kill();
        EXPECT_EQ(global.lv, level) << global.expp << " of 30";
        EXPECT_EQ(game.hasStarted("sndLevelUp"), level == 3);
    }
}

INSTANTIATE_TEST_SUITE_P(OnEachRoute, KingsDeath, testing::Values(Route::pacifist, Route::neutral, Route::genocide));

TEST_F(Bosses, HoldingCHurriesTheLastWordsAtFourFramesALine) {
    meet(enemy::borval);
    fight()->wound(100);
    game.hold(Key::C);
    // These are 351 frames in all, of which nine lines take 36 at four frames each. He must still
    // be alive at their end and gone ten frames later, which pins the length of the scene from
    // both sides.
    game.wait(120 + 9 * 4 + 195);
    EXPECT_TRUE(global.borvalAlive);
    game.wait(10);
    EXPECT_FALSE(global.borvalAlive);
}

TEST_F(Bosses, FlakesComeOnlyInTheKingsTurnAndHealNoFurtherThanFull) {
    meet(enemy::borval);
    game.wait(400);
    // A long wait outside his turn must bring none, so the healing seen later belongs to the
    // attack.
    EXPECT_EQ(game.count("objZibFlakeHeal"), 0);
    game.world.make<objSoul>(fight()->boxCentre());
    fight()->beginAttack();
    global.hp = global.hpMax - 3;
    // She starts three points short and is caught at one short. From there the flakes that follow
    // could carry her past the maximum, and the last check shows that they stop at it.
    ASSERT_TRUE(game.waitUntil([&] { return global.hp == global.hpMax - 1; }, 400));
    game.wait(400);
    EXPECT_EQ(global.hp, global.hpMax);
}

struct Attack {
    const char* starter;
    int boss;
    Route route = Route::neutral;

    // The printed form becomes the name of the test, and names have to be unique. The suffix keeps
    // apart the two entries that share a starter.
    friend std::ostream& operator<<(std::ostream& out, const Attack& attack) {
        return out << attack.starter << (attack.route == Route::genocide ? "Genocide" : "");
    }
};

std::vector<Attack> everyAttack() {
    std::vector<Attack> attacks;
    for (const char* starter :
         {"objLankrigAttack1", "objLankrigArm", "objLankrigClaw", "objLankrigAttack2", "objLankrigDoodleWave1"}) {
        attacks.push_back({starter, enemy::lankrig});
    }
    for (const char* starter :
         {"objBorvalAttack1", "objBorvalFireFist", "objBorvalAttack2", "objBorvalAttack3", "objBorvalFireMaker"}) {
        // The king's starters go in twice, for the default route and for genocide, while the
        // ghost's go in once. That makes 15 attacks: 5 and twice 5.
        attacks.insert(attacks.end(), {{starter, enemy::borval}, {starter, enemy::borval, Route::genocide}});
    }
    return attacks;
}

class BossAttack : public Bosses, public testing::WithParamInterface<Attack> {
protected:
    /// Whether a whole turn of it hurts.
    bool hurts(bool dodging, Point start = {}) {
        bool hurt = false;
        // Any loss is noted and made good at once, so one hit neither ends the battle nor hides in
        // the next frame.
        game.afterFrame = [&] {
            hurt = hurt || global.hp < global.hpMax;
            global.hp = global.hpMax;
        };
        fight()->box().narrow();
        game.world.make<objSoul>(fight()->boxCentre());
        game.wait(40);
        // The soul is moved only after the 40 frames, when the box has had time to narrow. The
        // offset is from the centre, and a negative y lies above it.
        game.world.first<objSoul>()->moveTo(fight()->boxCentre() + start);
        game.world.make(GetParam().starter, {});
        fight()->beginAttack(350);
        fighter.dodges = dodging;
        fighter.awaitTurn();
        // The callback refers to the local variable, which is gone after the return, so it must
        // not stay installed.
        game.afterFrame = nullptr;
        return hurt;
    }
};

TEST_P(BossAttack, HurtsASoulThatIdlesAndLeavesAWayThrough) {
    global.route = GetParam().route;
    meet(GetParam().boss);
    // An idle soul may happen to stand in a gap, so up to three places are tried, the centre and
    // 30 px above and below it. One hit is enough, and the rest are then skipped.
    EXPECT_TRUE(hurts(false) || hurts(false, {0, -30}) || hurts(false, {0, 30}));
    // The dodging fighter gets up to three turns and needs to come through one of them unhurt. The
    // test fails only if all three hurt.
    EXPECT_FALSE(hurts(true) && hurts(true) && hurts(true));
}

INSTANTIATE_TEST_SUITE_P(Every, BossAttack, testing::ValuesIn(everyAttack()), testing::PrintToStringParamName());

/// The wheel's dropper lays a spiral at 30 px a frame (seeds 1 and 5 turn it either way), two spokes at 200 (seed 2).
/// Through each there is a way that keeps 4 px and more from every flame, found ahead and then played.
TEST(KingsFireWheel, LeavesAWayThroughOnTheGenocideRouteWhicheverWayItTurns) {
    for (const int seed : {1, 5, 2}) {
        SCOPED_TRACE(seed);
        const auto hpLost = [&](const std::function<void(Harness&)>& play) {
            Arena arena;
            arena.game.newGame();
            global.route = Route::genocide;
            arena.meet(enemy::borval);
            objFight& fight = *arena.fight();
            // The seed is set after the battle has begun, so that what the start used up does not
            // matter. Everything after this line is the same in each call, which is why a course
            // found in one battle fits the next.
            arena.game.world.chance().seed(seed);
            fight.box().narrow();
            arena.game.world.make<objSoul>(fight.boxCentre());
            arena.game.wait(40);
            arena.game.world.make("objBorvalAttack1", fight.boxCentre());
            fight.beginAttack(350);
            // HP is not refilled here, so it is set high enough to add up several hits, and the
            // loss is read off at the end.
            global.hp = global.hpMax = 99;
            play(arena.game);
            // With dodging off, nothing but the course steers the soul, and the rest of the turn
            // is played out with it.
            arena.fighter.dodges = false;
            arena.fighter.awaitTurn();
            return 99 - global.hp;
        };
        std::optional<Course> course;
        // This battle serves only the search, so its loss is ignored. The 4 is the margin in
        // pixels that the course must keep.
        hpLost([&](Harness& game) { course = Foresight(game).untouched(4); });
        ASSERT_TRUE(course);
        EXPECT_EQ(hpLost([&](Harness& game) { run(game, *course); }), 0);
        // A course of the same length without any keys must cost something, or the way found would
        // prove nothing.
        EXPECT_GT(hpLost([&](Harness& game) { run(game, Course(course->size())); }), 0);
    }
}

TEST(SecondBattleStyle, ATouchBringsBothActorsToTheirPlacesWithAfterimagesAndStartsTheTheme) {
    Harness game;
    // Far enough from the hero's place that the intro starts playing while he slides there.
    game.enterTestRoom({530, 380});
    global.enemyIndex = enemy::diamel;
    // The trigger is 10 px from her in both directions, near enough to be touched at once.
    game.world.make("objDiamelFightTrigger", {540, 390});
    std::map<std::string, std::set<int>> frames; // of each actor, and of their afterimages
    game.afterFrame = [&] {
        // Frames are filed by who drew them and by sprite, so an actor and its afterimages keep
        // separate sets under the same sprite name.
        for (const DrawnSprite& part : game.frame().sprites) frames[part.by + ' ' + part.name].insert(part.frame);
    };
    game.wait(38);
    EXPECT_EQ(game.player().alpha, 0);
    // After 38 frames the actors are still on their way: she is hidden, there are afterimages
    // behind them and the theme has not begun.
    EXPECT_GT(game.count("objCopyMove"), 2);
    EXPECT_FALSE(game.world.audio().playing("musKravblade"));

    game.wait(40);
    const Instance& hero = *game.world.first("objKelvFight");
    const Instance& enemy = *game.world.first("objEnemyFight");
    // By now, 78 frames in, the slide is over and both stand at the same height, 100 px from
    // either side of a 640 px screen.
    EXPECT_EQ(hero.position(), (Point{100, 240}));
    EXPECT_EQ(enemy.position(), (Point{540, 240}));
    EXPECT_TRUE(hero.shows("sprKelvDIdle"));
    EXPECT_TRUE(enemy.shows("sprDiamelIdle"));
    EXPECT_EQ(game.count("objCopyMove"), 0);
    EXPECT_TRUE(game.world.audio().playing("musKravblade"));
    // Each afterimage keeps the frame its actor had: the hero's follow his intro as it starts to play.
    const std::set<int>& trail = frames["objCopyMove sprKelvDIntro"];
    // An empty trail would be a subset of anything, so it must first be shown to hold several
    // frames.
    EXPECT_GT(trail.size(), 2U);
    // Both ranges must be sorted for this, and sets are.
    EXPECT_TRUE(std::ranges::includes(frames["objKelvFight sprKelvDIntro"], trail));
    EXPECT_EQ(frames["objCopyMove sprDiamelIdle"], std::set<int>{0});
}

} // namespace
} // namespace corvie
