/*
 * Runs two tables of enemies through real fights, with GoogleTest making one test case of each
 * row. The first table is held against an enemy's starting HP and its Check text, the second
 * against its payouts and its answers to acts. Both fixtures take the game and the fighter from
 * Arena, set up the shared global state, call meet() and then read the outcome from fight(), from
 * the fighter's transcript and from global. Since global decides how an enemy is met, it has to be
 * set before meet().
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/Arena.h"

namespace corvie {
namespace {

// Each enemy's numbers as the player meets them: what Check says, the HP that a strike has to take away, the acts that
// make it spareable, and what it pays.

struct Checked {
    // Also the test's name, by way of operator<< and PrintToStringParamName, so it has to be
    // unique in the table and made of letters, digits or underscores, with no spaces.
    const char* name;
    int index;
    int area;
    Route route;
    int hp;
    const char* header; ///< the first line of Check

    friend std::ostream& operator<<(std::ostream& out, const Checked& enemy) { return out << enemy.name; }
};

// An enemy whose numbers depend on the route has a row for each: Borval starts with 100 HP on the
// pacifist route and 120 on the genocide route. The header is compared as text, so a value such as
// YES needs no special case.
const Checked checked[] = {
    {"Dummy", enemy::dummy, 1, Route::pacifist, 20, "* DUMMY 0 ATK 12 DEF"},
    {"Pondrel", enemy::pondrel, 1, Route::pacifist, 20, "* PONDREL 11 ATK 2 DEF"},
    {"Lumibug", enemy::lumibug, 1, Route::pacifist, 15, "* LUMIBUG 7 ATK 0 DEF"},
    {"Eyvo", enemy::eyvo, 1, Route::pacifist, 40, "* EYVO 18 ATK 10 DEF"},
    {"Jellopod", enemy::jellopod, 1, Route::pacifist, 8, "* JELLOPOD 15 ATK 5 DEF"},
    {"Crevik", enemy::crevik, 1, Route::pacifist, 18, "* CREVIK 16 ATK 12 DEF"},
    {"Lankrig", enemy::lankrig, 1, Route::pacifist, 110, "* LANKRIG 16 ATK YES DEF"},
    {"Borval", enemy::borval, 1, Route::pacifist, 100, "* BORVAL 17 ATK 11 DEF"},
    {"BorvalOnTheGenocideRoute", enemy::borval, 1, Route::genocide, 120, "* BORVAL 17 ATK 20 DEF"},
    {"Pellu", enemy::pellu, 2, Route::pacifist, 17, "* PELLU 17 ATK 16 DEF"},
    {"Glaciowing", enemy::glaciowing, 2, Route::pacifist, 25, "* GLACIOWING 18 ATK 28 DEF"},
    {"Houndel", enemy::houndel, 2, Route::pacifist, 50, "* HOUNDEL 19 ATK 30 DEF"},
    {"HoundelOnTheGenocideRoute", enemy::houndel, 2, Route::genocide, 50, "* HOUNDEL 0 ATK 0 DEF"},
};

class Checks : public testing::TestWithParam<Checked>, public Arena {};

TEST_P(Checks, ShowItsAttackAndDefenceAndItStartsWithItsHp) {
    const Checked& enemy = GetParam();
    // Refilled after each frame, so the enemy's turn cannot wear the player down and end the fight
    // early.
    game.afterFrame = [] { global.hp = global.hpMax; };
    // Set before meeting: the rows of Borval differ in nothing but the route and what follows from
    // it.
    global.route = enemy.route;
    meet(enemy.index, enemy.area);
    ASSERT_NE(fight(), nullptr);
    EXPECT_EQ(fight()->monsterHp, enemy.hp);
    fighter.act(0);
    // The added line break makes this a comparison of the whole first line; without it a header
    // with more words after DEF would pass too.
    EXPECT_TRUE(fighter.transcript.starts_with(std::string(enemy.header) + '\n')) << fighter.transcript;
}

INSTANTIATE_TEST_SUITE_P(Every, Checks, testing::ValuesIn(checked), testing::PrintToStringParamName());

/// An act, and some of the words that the battle answers it with: its text at that stage, or the enemy's speech.
struct Reply {
    int act; ///< 1 or 2
    const char* words;
};

struct Met {
    const char* name;
    int index;
    int area;
    // Every amount that may be paid, and no other: the test compares whole sets.
    std::set<int> exp;
    std::set<int> gold;
    std::vector<Reply> mercy; ///< after the last of which and not before it can be spared

    friend std::ostream& operator<<(std::ostream& out, const Met& enemy) { return out << enemy.name; }
};

const Met met[] = {
    {"Dummy",
     enemy::dummy,
     1,
     {0},
     {0},
     {{1, "about its day"}, {1, "Borval looks from you to the straw"}, {1, "your childhood"}}},
    {"Pondrel", enemy::pondrel, 1, {2, 3, 4}, {20, 22, 24}, {{1, "fine ribs"}, {1, "the pride of the pond"}}},
    {"Lumibug", enemy::lumibug, 1, {2, 3, 4}, {15, 16, 17}, {{1, "a very good lamp"}, {1, "lend it your sleeve"}}},
    {"Eyvo",
     enemy::eyvo,
     1,
     {2, 3, 4},
     {20, 22, 24},
     {{1, "cannot land a jab"}, {1, "Slow?! ME?!"}, {1, "ALL!"}, {1, "Good\nbout, kid."}}},
    {"Jellopod", enemy::jellopod, 1, {1, 2, 3}, {5, 6, 7}, {{2, "for a cousin"}, {2, "arms go boneless"}}},
    {"Crevik",
     enemy::crevik,
     1,
     {2, 3, 4},
     {20, 22, 24},
     {{1, "shuffle your boots"}, {1, "buckles jingle"}, {1, "MOTHER'S!"}}},
    {"Pellu", enemy::pellu, 2, {5, 6, 7}, {30, 35, 40}, {{1, "bare heads are in"}, {1, "planning a brim"}}},
    {"Glaciowing", enemy::glaciowing, 2, {5, 6, 7}, {30, 35, 40}, {{2, "frozen ruff"}, {2, "hear of it first"}}},
    {"Houndel",
     enemy::houndel,
     2,
     {15, 16, 17},
     {30, 35, 40},
     {{1, "roll about in the sand"}, {1, "exactly like Karnox"}, {2, "nothing but desert"}}},
};

class Meetings : public testing::TestWithParam<Met>, public Arena {
protected:
    // Hits are not dodged here; the refill after each frame keeps the player alive instead.
    Meetings() {
        game.afterFrame = [] { global.hp = global.hpMax; };
        fighter.dodges = false;
    }

    /// Meets it again as if for the first time, with the dice thrown another way.
    void meetAnew(unsigned seed) {
        // Earlier rounds of the same test leave their mark on global, so what they may have
        // changed is put back before the next meeting. Exp and gold are left to add up, which is
        // why the test works with differences.
        global.area1monsters = 15;
        global.area2monsters = 13;
        global.houndelAlive = true;
        global.lv = 1;
        game.world.chance().seed(seed);
        meet(enemy.index, enemy.area);
        ASSERT_NE(fight(), nullptr);
    }

    const Met& enemy = GetParam();
};

TEST_P(Meetings, PayEachOfItsExpAndGoldForAKillAndItsGoldForMercy) {
    std::set<int> expForKills;
    std::set<int> goldForKills;
    std::set<int> goldForMercy;
    // The seeds are fixed, so a run always throws the same dice. Sixteen rounds have to bring up
    // each of the amounts at least once, or the sets below come out too small.
    for (unsigned seed = 1; seed <= 16; ++seed) {
        meetAnew(seed);
        // Skips the acts, which have a test of their own.
        fight()->spareable = true;
        int gold = global.g;
        fighter.spare();
        goldForMercy.insert(global.g - gold);

        // Seeds 101 to 116, so the kills do not repeat the throws of the mercies.
        meetAnew(seed + 100);
        // Leaves 1 HP, so a single hit is enough: Pellu with 17 HP takes 16 here.
        fight()->wound(fight()->monsterHp - 1);
        const int exp = global.expp;
        gold = global.g;
        fighter.kill();
        expForKills.insert(global.expp - exp);
        goldForKills.insert(global.g - gold);
    }
    // Fails on a missing amount as well as on a stray one: a payment of 21 gold from Pondrel is
    // not among 20, 22 and 24.
    EXPECT_EQ(expForKills, enemy.exp);
    EXPECT_EQ(goldForKills, enemy.gold);
    EXPECT_EQ(goldForMercy, enemy.gold);
}

TEST_P(Meetings, AnswerEachActInTheirOwnWordsAndCanBeSparedAfterTheLastAndNotBefore) {
    meetAnew(1);
    for (const auto& [act, words] : enemy.mercy) {
        // Asked before each act, the last included. Eyvo, with four acts, must refuse mercy four
        // times and grant it after the fourth.
        EXPECT_FALSE(fight()->spareable) << "before \"" << words << '"';
        // Emptied so that the words can come from this act alone and not from an earlier answer.
        fighter.transcript.clear();
        fighter.act(act);
        EXPECT_NE(fighter.transcript.find(words), std::string::npos) << words << " is not in: " << fighter.transcript;
    }
    EXPECT_TRUE(fight()->spareable);
}

INSTANTIATE_TEST_SUITE_P(Every, Meetings, testing::ValuesIn(met), testing::PrintToStringParamName());

} // namespace
} // namespace corvie
