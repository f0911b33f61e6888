/*
 * Puts every monster of a table through the same battle tests, then checks the dummy, Houndel and
 * the whole enemy table in tests of their own. Each table row becomes a parameter of the Monsters
 * fixture, which is itself an Arena and which, after every frame, adds up the HP lost and refills
 * it. The tests take turns through fighter and read the outcome from the transcript, the
 * narration, the drawn frames and the global state. Where a whole set of lines or outcomes must be
 * seen, turns are repeated up to a limit. The last tests ask enemies for their rows without a
 * battle and measure the wording.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "battle/Bullet.h"
#include "battle/DeathDust.h"
#include "battle/SpeechBubble.h"
#include "support/Arena.h"

namespace corvie {
namespace {

/// Its own words, each line of a set known by a fragment of it.
struct Words {
    const char* intro; ///< a fragment
    const char* check; ///< all that Check says after its numbers
    std::vector<std::string_view> regular;
    std::vector<std::string_view> scared;
    std::vector<std::string_view> hurt;
    std::vector<std::string_view> speech; ///< after an act that has no answer of its own, such as Check
};

// What sets one monster apart besides its words. The gold and experience are lower bounds, so a
// reward may be larger.
struct Kind {
    const char* name;
    int index;
    int area;
    int leastGold;
    int leastExp;
    // How many different attack objects must turn up over the turns of the attack test, no more
    // and no fewer.
    std::size_t attacks = 1;
    const char* head = nullptr; ///< a sprite of its own, drawn over the body
};

// Kind is a base class, so each table row nests two brace lists, first Kind's values and then the
// words.
struct Monster : Kind {
    Words words;

    // A monster with a separate head has its body under a longer name: Pondrel gives
    // sprPondrelBody, Lumibug just sprLumibug.
    std::string body() const { return std::string("spr") + name + (head ? "Body" : ""); }
    std::string hurt() const { return std::string("spr") + name + "Hurt"; }

    // GoogleTest builds the test's name from this output, so names must be unique and made of
    // letters, digits or underscores.
    friend std::ostream& operator<<(std::ostream& out, const Monster& monster) { return out << monster.name; }
};

// A fragment should occur in one line of its set only, because tally() credits the first fragment
// that matches. The sizes of the lists count too: the speech test demands that every fragment be
// met.
const Monster monsters[] = {
    {{"Pondrel", enemy::pondrel, 1, 20, 2, 3, "sprPondrelHead"},
     {"rattles out of the reeds",
      "* Life is unfair for this enemy.",
      {"which end", "in at Pondrel's mouth", "stomach croaks first"},
      {"counts its ribs", "lost its appetite", "heap of twigs"},
      {"ribbit...", "I needed", "Hrrk.", "Not yet."},
      {"Crrroak.", "Brek-kek.", "Urrrp."}}},
    {{"Lumibug", enemy::lumibug, 1, 15, 2, 2},
     {"comes sobbing by",
      "* Drawn to its own lamp, and has\n  never once caught up with it.",
      {"lands on Lumibug's lamp", "since forgotten", "swings from wall"},
      {"wick is burning low", "finally has something", "more dust in the air"},
      {"sob", "My wick", "would be you.", "Waaah"},
      {"It's so dark", "Snf...", "oh, bother"}}},
    {{"Eyvo", enemy::eyvo, 1, 20, 2},
     {"rings its own bell",
      "* No sense of depth, so it punches\n  all the way through. Loves a wager.",
      {"against its shadow", "made every weight", "winks. Or blinks."},
      {"ate the towel", "counting itself out", "mitts have grown heavy"},
      {"Not the eye!", "Oof!", "Ref! REF!", "Meh."},
      {"Put 'em up!", "Winner eats", "Stand still!"}}},
    {{"Jellopod", enemy::jellopod, 1, 5, 1},
     {"arrives, and goes on",
      "* The sea left, so it grew feet.\n* You can see its last meal.",
      {"digesting a key", "counts its feet", "getting sticky"},
      {"coming unset", "mostly puddle", "not for fun"},
      {"Splut.", "bleb", "Glurk...", "Blob?!"},
      {"Blob.", "Blub blob?", "Blorp."}}},
    {{"Crevik", enemy::crevik, 1, 20, 2},
     {"strikes up, uninvited",
      "* Played all summer and put nothing\n  by. Nobody has danced since.",
      {"tunes its last string", "It ate the beat", "There is a moth in it"},
      {"slows to a dirge", "bow is shaking", "skipping to the coda"},
      {"a critic", "Mind the", "*ENRAGE*"},
      {"And a one", "No supper", "called 'Ow'", "Tough room.", "Chirp, as"}}},
    {{"Pellu", enemy::pellu, 2, 30, 5},
     {"trail of wet sand",
      "* Was a foot taller this morning.\n* The hat was its only shade.",
      {"pats its head", "standing in more Pellu", "drips are tears"},
      {"fit in a glass", "going to slush", "drinking Pellu faster"},
      {"that drip!", "as WELL...", "cold of you."},
      {"Have you seen", "half the ice", "DESERT"}}},
    {{"Glaciowing", enemy::glaciowing, 2, 30, 5},
     {"waiting for you to die",
      "* Lives on leftovers, in a land where\n  nothing is left over.",
      {"circles you, on foot", "Frost creeps", "at all unwell"},
      {"its own dinner", "drop from Glaciowing's ruff", "checks the sky"},
      {"*roars*", "Wrong way", "My good"},
      {"So c-cold", "Nobody leaves", "have a flock"}}},
    {{"Houndel", enemy::houndel, 2, 30, 15},
     {"the left of it",
      "* Has never seen a human, or anything.\n* Goes entirely by smell.",
      {"salutes a cactus", "treads on his ear", "taking notes"},
      {"tail has deserted", "leans on his axe", "has been good"},
      {"O-ow.", "an officer!", "Who did"},
      {"Halt! Who", "Show your", "Stand still"}}},
};

// Tests that install a callback of their own must call this fixture's one from it, or HP is
// neither counted nor refilled any more.
class Monsters : public testing::TestWithParam<Monster>, public Arena {
protected:
    Monsters() {
        global.borvalAlive = false;
        game.afterFrame = [this] {
            // The loss is added before the refill wipes it out, so hpLost can grow beyond hpMax
            // over a long turn.
            hpLost += global.hpMax - global.hp;
            global.hp = global.hpMax;
        };
    }

    void meet() { Arena::meet(monster.index, monster.area); }

    const Monster& monster = GetParam();
    int hpLost = 0;
};

// Up to three battles follow one another, ended by flight, by sparing and by killing. The guard
// allows no flight, so his test starts with the sparing.
TEST_P(Monsters, CanBeFledFromSparedAndKilled) {
    const bool guard = monster.index == enemy::houndel;
    fighter.dodges = false;
    meet();
    ASSERT_EQ(fight()->row().fleeable, !guard);
    if (!guard) {
        game.listen();
        fighter.flee();
        EXPECT_EQ(fight(), nullptr);
        EXPECT_TRUE(game.hasStarted("sndFlee"));
        EXPECT_FALSE(game.hasStarted("sndDust"));
        meet();
    }

    // Called anew before each ending, so that the sounds asked about belong to that ending.
    game.listen();
    fighter.befriend();
    EXPECT_GE(global.g, monster.leastGold);
    // Still zero after the sparing, so the experience checked further down comes from the kill
    // alone.
    EXPECT_EQ(global.expp, 0);
    EXPECT_EQ(global.route, Route::pacifist);
    EXPECT_TRUE(game.hasStarted("sndDust"));
    EXPECT_FALSE(game.hasStarted("sndSlash"));

    meet();
    game.listen();
    fighter.kill();
    EXPECT_TRUE(game.hasStarted("sndSlash") && game.hasStarted("sndDust"));
    EXPECT_TRUE(game.hasStarted("sndMonsterHurt") || game.hasStarted("sndMonsterHurtEcho"));
    EXPECT_GE(global.expp, monster.leastExp);
    EXPECT_EQ(global.kills, 1);
    EXPECT_EQ(global.route, Route::neutral);
    EXPECT_EQ(global.houndelAlive, !guard);
    // The counters run down from 15 and 13, so the differences are the kills taken off. A Pondrel
    // gives 1 and 0, a Pellu 0 and 1. Houndel changes neither; his death shows in houndelAlive.
    EXPECT_EQ(15 - global.area1monsters, monster.area == 1 ? 1 : 0);
    EXPECT_EQ(13 - global.area2monsters, monster.area == 2 && !guard ? 1 : 0);
}

TEST_P(Monsters, EachAttackHurtsASoulThatIdlesAndCanBeDodged) {
    meet();
    // For each attack, the outcomes reached so far: false stands for a turn without loss, true for
    // a turn with some.
    std::map<std::string, std::set<bool>> hurtBy; // by the attack's first object
    std::string attack;
    // The capture copies the fixture's callback before the assignment replaces it, so losses are
    // still counted and HP still refilled.
    game.afterFrame = [&, heal = game.afterFrame] {
        heal();
        const auto* first = game.world.first<AttackObject>();
        // Only the first attack object of a turn is taken, since the name stays set until the loop
        // clears it.
        if (!attack.empty() || !first) return;
        attack = first->typeName();
        // Dodging takes thought, so it is done only until it has worked.
        fighter.dodges = !hurtBy[attack].contains(false);
    };
    for (int turn = 0; turn < 24; ++turn) {
        attack.clear();
        hpLost = 0;
        game.listen();
        fighter.act(0);
        // Only the outcome aimed for is kept: no loss while dodging, or some loss while idle. A
        // failed dodge or a lucky idle turn records nothing, and the same is tried when the attack
        // comes again.
        if (fighter.dodges == (hpLost == 0)) hurtBy[attack].insert(hpLost > 0);
        EXPECT_EQ(game.hasStarted("sndSoulHurt"), hpLost > 0) << attack;
    }
    EXPECT_EQ(hurtBy.size(), monster.attacks);
    for (const auto& [name, outcomes] : hurtBy) {
        EXPECT_TRUE(outcomes.contains(false)) << name << " was never dodged";
        // The moths rise on either side of a soul that keeps still.
        EXPECT_TRUE(outcomes.contains(true) || name == "objLumibugAttack") << name << " never hurt";
    }
}

TEST_P(Monsters, ShowsItsHurtPictureAloneWhileStruckAndTurnsToItsDust) {
    meet();
    // A reference, not a copy, so inside the callback it shows the frame that has just been
    // played.
    const FrameRecord& drawn = game.frame();
    EXPECT_NE(drawn.sprite(monster.body()), nullptr);
    // Without a head the sprite asked for is "none", which is not drawn, so both sides are false.
    EXPECT_EQ(monster.head != nullptr, drawn.sprite(monster.head ? monster.head : "none") != nullptr);
    EXPECT_EQ(drawn.sprite(monster.hurt()), nullptr);

    int hurtFrames = 0;
    std::size_t dust = 0;
    Point dustAt;
    game.afterFrame = [&, heal = game.afterFrame] {
        heal();
        // The dust is measured once, in the first frame that has it; a count above zero keeps
        // later frames from overwriting the values.
        if (const auto* death = game.world.first<objPixelDeath>(); death && dust == 0) {
            dust = death->pieceCount();
            dustAt = death->position();
        }
        if (drawn.spritesNamed(monster.hurt()).empty()) return;
        ++hurtFrames;
        EXPECT_EQ(drawn.spritesNamed(monster.hurt()).size(), 1U) << "parts of the body drawn from the hurt picture";
        EXPECT_EQ(drawn.sprite(monster.body()), nullptr);
        if (monster.head) {
            EXPECT_EQ(drawn.sprite(monster.head), nullptr);
        }
    };
    // Leaves exactly 1 HP, whatever the monster started with, so the blow that follows ends the
    // fight.
    fight()->wound(fight()->monsterHp - 1);
    fighter.kill();
    EXPECT_GT(hurtFrames, 0);

    // The dust is its hurt picture's: a piece for each lit cell of it.
    auto& picture = game.world.make<objLineDeath>(dustAt);
    // Sprite and scale are set before of() is called, because the dust is derived from the picture
    // as it stands then.
    picture.setSprite(monster.hurt());
    picture.setScale(2);
    EXPECT_EQ(dust, objPixelDeath::of(picture).pieceCount());
}

/// What was read last, without the line break that ends it.
std::string lastRead(std::string_view transcript) {
    if (transcript.ends_with('\n')) transcript.remove_suffix(1);
    return std::string(transcript);
}

/// Which of the fragments the line holds; a failure where it holds none.
void tally(const std::string& line, const std::vector<std::string_view>& fragments, std::set<std::string_view>& seen,
           const char* set) {
    const auto found =
        std::ranges::find_if(fragments, [&](std::string_view part) { return line.find(part) != std::string::npos; });
    if (found == fragments.end()) {
        ADD_FAILURE() << '"' << line << "\" is not one of its " << set << " lines";
    } else {
        seen.insert(*found);
    }
}

TEST_P(Monsters, SpeaksAndIsNarratedInItsOwnWordsAndScaredOnlyBelowEightHp) {
    const Words& words = monster.words;
    fighter.dodges = false;
    meet();
    EXPECT_NE(fight()->textM().text().find(words.intro), std::string::npos) << fight()->textM().text();

    // A strike is answered with a hurt line, and the turn ends in a regular one while it is strong.
    std::set<std::string_view> hurt;
    std::set<std::string_view> regular;
    // Ends as soon as both sets are complete, or after 40 turns, when the size checks below report
    // what was not heard.
    for (int turn = 0; turn < 40 && (hurt.size() < words.hurt.size() || regular.size() < words.regular.size());
         ++turn) {
        fight()->monsterHp = 100; // beyond the reach of any strike
        fighter.transcript.clear();
        fighter.strike();
        ASSERT_NE(fight(), nullptr);
        tally(lastRead(fighter.transcript), words.hurt, hurt, "hurt");
        tally(fight()->textM().text(), words.regular, regular, "regular");
    }
    EXPECT_EQ(hurt.size(), words.hurt.size());
    EXPECT_EQ(regular.size(), words.regular.size());

    // Check is answered with its speech. At 8 HP it is not weak yet; at 7 it is.
    const std::string checked = std::string("DEF\n") + words.check + '\n';
    // Shared by both HP values, unlike seen, so spoken lines heard at 8 HP need not be heard again
    // at 7.
    std::set<std::string_view> speech;
    for (const int hp : {8, 7}) {
        const bool weak = hp < 8;
        std::set<std::string_view> seen;
        const auto& lines = weak ? words.scared : words.regular;
        for (int turn = 0; turn < 40 && (seen.size() < lines.size() || speech.size() < words.speech.size()); ++turn) {
            // Set again before every turn, so the narration at its end is chosen for exactly this
            // HP.
            fight()->monsterHp = hp;
            fighter.transcript.clear();
            fighter.act(0);
            ASSERT_NE(fight(), nullptr);
            const std::size_t said = fighter.transcript.find(checked);
            ASSERT_NE(said, std::string::npos) << fighter.transcript;
            // What follows the Check text is the spoken answer. For Pondrel the text ends in "this
            // enemy." and a line break, and the rest may be "Crrroak."
            tally(lastRead(fighter.transcript.substr(said + checked.size())), words.speech, speech, "spoken");
            tally(fight()->textM().text(), lines, seen, weak ? "scared" : "regular");
        }
        EXPECT_EQ(seen.size(), lines.size()) << hp << " HP";
    }
    EXPECT_EQ(speech.size(), words.speech.size());
}

// Every TEST_P of the fixture runs once per table row, so the eight monsters and four tests make
// 32 cases.
INSTANTIATE_TEST_SUITE_P(Every, Monsters, testing::ValuesIn(monsters), testing::PrintToStringParamName());

// The frames are compared as a whole set: a listed frame that is not drawn fails, and so does a
// drawn one that is not listed.
struct Parts {
    const char* name;
    int index;
    int area;
    Route route;
    const char* sprite;
    std::set<int> frames; ///< of its sprite, drawn while it waits for her move

    friend std::ostream& operator<<(std::ostream& out, const Parts& parts) { return out << parts.name; }
};

// Crevik's whole body plays through its frames as it fiddles. Bodies drawn a part at a time: Eyvo's glare and squint
// and its arms, Glaciowing's head, wings and trunk, the guard's coat and his stern head, which on the Genocide route
// turns frightened by turns.
const Parts parts[] = {
    {"Crevik", enemy::crevik, 1, Route::pacifist, "sprCrevik", {0, 1, 2, 3}},
    {"Eyvo", enemy::eyvo, 1, Route::pacifist, "sprEyvo", {0, 1, 2, 3}},
    {"Glaciowing", enemy::glaciowing, 2, Route::pacifist, "sprGlaciowing", {1, 2, 3}},
    {"Houndel", enemy::houndel, 2, Route::pacifist, "sprHoundel", {1, 3}},
    {"HoundelOnTheGenocideRoute", enemy::houndel, 2, Route::genocide, "sprHoundel", {1, 2, 3}},
};

class BodyParts : public testing::TestWithParam<Parts>, public Arena {};

TEST_P(BodyParts, AreEachDrawnWhileItWaits) {
    // The route is set before the battle begins, because the frames drawn for the guard depend on
    // it.
    global.route = GetParam().route;
    meet(GetParam().index, GetParam().area);
    std::set<int> frames;
    game.afterFrame = [&] {
        for (const DrawnSprite* part : game.frame().spritesNamed(GetParam().sprite)) frames.insert(part->frame);
    };
    // No turn is taken, so these 60 frames show the monster only as it waits.
    game.wait(60);
    EXPECT_EQ(frames, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Every, BodyParts, testing::ValuesIn(parts), testing::PrintToStringParamName());

TEST(Dummy, TremblesALittleBadlyOnceHurtAndNotAtAllOnceTalkedToUnhurt) {
    struct Case {
        const char* state;
        bool hurt;
        int talks;
        double most; ///< pixels from its place, either way
    };
    // The limits follow a simple sum: 1 pixel at first, 1 more when hurt, 1 less when calmed. Hurt
    // and calmed is therefore 1 + 1 - 1 = 1.
    for (const Case& state : {Case{"at first", false, 0, 1}, Case{"hurt", true, 0, 2}, Case{"calmed", false, 3, 0},
                              Case{"hurt and calmed", true, 3, 1}}) {
        Arena arena;
        arena.game.afterFrame = [] { global.hp = global.hpMax; };
        arena.meet(enemy::dummy);
        // All the talking comes before the wound, so the calmed states are reached by an unhurt
        // dummy.
        for (int talk = 0; talk < state.talks; ++talk) arena.fighter.act(1);
        if (state.hurt) arena.fight()->wound(1);
        double most = 0;
        // Replaces the healing callback, which is no longer needed since no turn is played from
        // here on.
        arena.game.afterFrame = [&] {
            const Instance* body = arena.game.world.first("objDummyFight");
            const DrawnSprite* drawn = arena.game.frame().sprite("sprDummy");
            ASSERT_TRUE(body && drawn);
            most = std::max({most, std::abs(drawn->at.x - body->x), std::abs(drawn->at.y - body->y)});
        };
        arena.game.wait(240);
        // Equality and not an upper bound: the dummy must reach this distance in the 240 frames
        // and never pass it.
        EXPECT_EQ(most, state.most) << state.state;
    }
}

// Guards the coverage of the tests above. A roaming enemy that has no row in the table fails here,
// as does a row whose index the enemy table does not know.
TEST(Enemies, EachThatRoamsIsInTheListOfMonstersUnderItsArea) {
    Harness game;
    const EnemyTable& table = game.world.provided<EnemyTable>();
    for (const auto& [area, indices] : table.roamers().ofArea) {
        for (const int index : indices) {
            const auto listed = std::ranges::find(monsters, index, &Monster::index);
            // Calling the table's entry makes an enemy just to read its row. The name is fetched
            // before the check so that either failure can give it.
            const std::string name = table.enemies.at(index)()->row().name;
            if (listed == std::end(monsters)) {
                ADD_FAILURE() << name << " roams in area " << area << " but is not in the list of monsters";
            } else {
                EXPECT_EQ(listed->area, area) << name;
            }
        }
    }
    for (const Monster& monster : monsters) EXPECT_TRUE(table.enemies.contains(monster.index)) << monster.name;
}

TEST(Houndel, OnTheGenocideRouteHeIsAnnouncedCheckedAndAnsweredInDreadAndSaysTheSameCurtThingsWeakOrNot) {
    const std::set<std::string> curt{"* He knows.", "* The axe is rattling.", "* Still at his post."};
    const std::string checked = "* HOUNDEL 0 ATK 0 DEF\n* Cannot see it coming.\n";
    const std::vector<std::string_view> frightened{"H-halt...?", "That's ALL", "Stay..."};
    // Kept across both passes, so the three frightened answers may be gathered over the healthy
    // and the weakened guard together.
    std::set<std::string_view> spoken;
    for (const bool weak : {false, true}) {
        Arena arena;
        global.route = Route::genocide;
        arena.meet(enemy::houndel, 2);
        EXPECT_NE(arena.fight()->textM().text().find("smell all of them"), std::string::npos);
        // Wounds him down to 5 HP, under the limit of 8 at which other monsters turn to their
        // scared lines. The curt lines must stay the same.
        if (weak) arena.fight()->wound(arena.fight()->monsterHp - 5);
        // At least four turns are played in each pass; further ones follow, up to 40, only while a
        // frightened answer is still unheard.
        for (int turn = 0; turn < 4 || (spoken.size() < frightened.size() && turn < 40); ++turn) {
            arena.fighter.transcript.clear();
            arena.fighter.act(0);
            ASSERT_TRUE(arena.fighter.transcript.starts_with(checked)) << arena.fighter.transcript;
            tally(lastRead(arena.fighter.transcript.substr(checked.size())), frightened, spoken, "frightened");
            EXPECT_TRUE(curt.contains(arena.fight()->textM().text())) << arena.fight()->textM().text();
        }
    }
    EXPECT_EQ(spoken.size(), frightened.size());
}

TEST(Houndel, ASniffCountsOnlyAfterTwoRolls) {
    Arena arena;
    arena.game.afterFrame = [] { global.hp = global.hpMax; };
    arena.meet(enemy::houndel, 2);
    // The first sniff comes before any roll and the second after one, so neither counts. The sniff
    // below is the first to follow two rolls and makes him spareable.
    for (const int act : {2, 1, 2, 1}) arena.fighter.act(act);
    EXPECT_FALSE(arena.fight()->spareable);
    arena.fighter.act(2);
    EXPECT_TRUE(arena.fight()->spareable);
}

TEST(Houndel, TheConsoleRaisesHisCountsButAnEmptyBattleHasNone) {
    Arena arena;
    arena.meet(enemy::houndel, 2);
    // The key does nothing until objRoomControl exists; the same press after it is made raises the
    // counts.
    arena.game.press(Key::Num2);
    EXPECT_FALSE(arena.fight()->spareable);
    arena.game.world.make("objRoomControl", {});
    arena.game.press(Key::Num2);
    EXPECT_TRUE(arena.fight()->spareable);

    arena.fighter.spare();
    // Set before the new objFight is made, so that battle starts without an enemy and has no
    // counts object.
    global.enemyIndex = enemy::nobody;
    arena.game.world.make("objFight", {});
    EXPECT_EQ(arena.game.count("objActsCount"), 0);
}

// Counts the marks . ! ? that stand before white space or at the end. An ellipsis thus counts
// once, through its last dot, and "Oh... no!" gives 2.
int sentences(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The test for the end comes first, so text[i + 1] is not read past the last character.
        // The cast is needed because std::isspace is undefined for negative values.
        const bool last = i + 1 == text.size() || std::isspace(static_cast<unsigned char>(text[i + 1]));
        if (std::string_view(".!?").find(text[i]) != std::string_view::npos && last) ++count;
    }
    return count;
}

TEST(Enemies, EachIsAnnouncedInOneSentence) {
    Harness game;
    for (const Route route : {Route::pacifist, Route::neutral, Route::genocide}) {
        // Set before the enemies are made, since the words in a row depend on the route.
        global.route = route;
        for (const auto& [index, make] : game.world.provided<EnemyTable>().enemies) {
            const std::string intro = make()->row().intro;
            if (intro.empty()) continue; // it starts by attacking
            // Lumibug is seen before she is named.
            EXPECT_EQ(sentences(intro), index == enemy::lumibug ? 2 : 1) << intro;
        }
    }
}

// Measures the text as plainText() returns it. With three rows at most two line breaks are
// allowed, and an empty line always fits.
void expectFit(const Font& font, const Lines& lines, double width, int rows) {
    for (const std::string& line : lines) {
        const std::string text = plainText(line);
        EXPECT_LE(font.width(text), width) << text;
        EXPECT_LT(std::ranges::count(text, '\n'), rows) << text;
    }
}

TEST(Enemies, EveryLineFitsItsBoxOrBubble) {
    Harness game;
    const Font& boxFont = game.assets.font("fntFixedsys");
    for (const Route route : {Route::pacifist, Route::neutral, Route::genocide}) {
        global.route = route;
        for (const auto& [index, make] : game.world.provided<EnemyTable>().enemies) {
            const EnemyRow row = make()->row();
            // Everything meant for the narration box is gathered in one list, while spoken lines
            // go into another, because the bubble has its own font and size.
            Lines narration{row.intro, checkText(row, row.attack)};
            Lines speech;
            for (const Act& act : row.acts) {
                for (const ActStage& stage : act) {
                    narration.push_back(stage.text);
                    // Some stages carry attack numbers of their own, which change the Check text,
                    // so that version is measured too.
                    if (stage.attack) narration.push_back(checkText(row, *stage.attack, stage.attackMark));
                    speech.push_back(stage.speech);
                    expectFit(boxFont, {stage.label}, 290, 1);
                }
            }
            for (const Lines& lines : {narration, row.regular, row.scared, row.scriptNarration}) {
                expectFit(boxFont, lines, 595, 3);
            }
            // An enemy that speaks without a bubble has no room to measure its speech against; its
            // narration has been checked by now.
            if (row.bubble == Bubble::none) continue;
            const Point room = roomIn(row.bubble);
            for (const Lines& lines : {speech, row.speech, row.hurt, row.scriptSpeech}) {
                // The cast drops the fraction, so a bubble high enough for 2.9 lines counts as
                // holding 2.
                expectFit(game.assets.font(row.font), lines, room.x, static_cast<int>(room.y / speechLineSpacing));
            }
        }
    }
}

} // namespace
} // namespace corvie
