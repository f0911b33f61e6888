/*
 * Plays battles through the harness and checks their rules, their menus and what is drawn. The
 * Arena base supplies meet(), fight() and a fighter that acts, strikes, kills or befriends, while
 * the tests press keys, let frames pass and read `global`, the battle or the last drawn frame.
 * Values that a battle starts from, such as level, route or magic, are set before meet(); the
 * battle's own fields, such as `spareable` or `atkM`, can be set only after it, on the battle that
 * it made.
 */
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>

#include "battle/BattleBox.h"
#include "battle/Bullet.h"
#include "battle/PlayerAttack.h"
#include "battle/Soul.h"
#include "menus/ItemTable.h"
#include "platform/PixelCanvas.h"
#include "state/SaveFile.h"
#include "support/Arena.h"

namespace corvie {
namespace {

/// A colour that sets can hold.
using Rgb = std::tuple<int, int, int>;
Rgb rgb(Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

class BattleTest : public testing::Test, public Arena {
protected:
    // Wipes the narration, then presses Z until the enemy's turn begins. The frame after that lets
    // the turn get going before a caller reaches for the soul or the box. The loop has no limit of
    // its own, so it needs a battle that Z alone can carry to fightBack.
    void startEnemyTurn() {
        fight()->narrate("");
        while (fight()->gact != BattleState::fightBack) game.press(Key::Z);
        game.wait(1);
    }

    /// FIGHT, on the enemy: the attack line sets off.
    void chooseFight() {
        // The first Z opens FIGHT and the second picks the enemy. The frames between them are
        // needed, because a second press straight after the first is not taken, as the test of the
        // buttons shows.
        game.press(Key::Z);
        game.wait(5);
        game.press(Key::Z);
    }

    /// The frame of each command button, from left to right.
    std::vector<int> buttonFrames() const {
        std::vector<int> frames;
        for (const DrawnSprite* button : game.frame().spritesNamed("sprBattleButtons")) frames.push_back(button->frame);
        return frames;
    }

    /// The first text that the battle wrote with its top left corner there; null if none.
    const DrawnText* battleTextAt(Point at) const {
        const auto& texts = game.frame().texts;
        // The writer is compared as well as the place, since other objects draw text too. The
        // result points into the harness's record of the frame, so it has to be read before
        // another frame runs.
        const auto found =
            std::ranges::find_if(texts, [&](const DrawnText& text) { return text.by == "objFight" && text.at == at; });
        return found == texts.end() ? nullptr : &*found;
    }
};

TEST_F(BattleTest, AKillThatReachesTheThresholdRaisesOneLevelAndGivesControlBack) {
    // Far beyond the 10 points that LV 1 asks for, and still a single kill may raise the level by
    // no more than one.
    global.expp = 500;
    meet(enemy::pondrel);
    fighter.kill();
    EXPECT_NE(fighter.transcript.find("* Your LOVE increased."), std::string::npos);
    EXPECT_EQ(global.lv, 2);
    EXPECT_TRUE(game.player().canMove);
}

TEST_F(BattleTest, TheLevelRisesOnReachingTheExperienceNeededAndNotBefore) {
    // The reward is drawn at random; from the same seed the same fight draws the same one.
    const auto killWith = [&](int experience) {
        global.lv = 1;
        global.expp = experience;
        // Seeded before meet(), so that whatever the battle draws from its start onward comes out
        // alike in each run. Seeding later would let the reward differ from the one measured
        // first.
        game.world.chance().seed(7);
        meet(enemy::pondrel);
        game.listen();
        fighter.kill();
    };
    // A first kill from 0 experience measures the reward. The level must still ask for 10
    // afterwards, or the cases built on that figure would mean nothing.
    killWith(0);
    const int reward = global.expp;
    ASSERT_GT(reward, 0);
    ASSERT_EQ(global.expn, 10);
    // The starting values make the totals land on 9, 10 and 11 whatever the reward is. With a
    // reward of 4, for example, she starts from 5, 6 and 7, and only the first stays at LV 1,
    // without the level-up sound.
    for (const auto& [experience, level] : {std::pair(9 - reward, 1), {10 - reward, 2}, {11 - reward, 2}}) {
        killWith(experience);
        EXPECT_EQ(global.lv, level) << global.expp << " of 10";
        EXPECT_EQ(game.hasStarted("sndLevelUp"), level == 2) << global.expp << " of 10";
    }
}

TEST_F(BattleTest, AKillAndASpareGiveTheExperienceAndGoldThatTheyShow) {
    for (const bool kills : {true, false}) {
        global.expp = 0;
        // Starting from 7 rather than 0 shows that the gold is added to what she has and does not
        // replace it.
        global.g = 7;
        meet(enemy::pondrel);
        fighter.transcript.clear();
        kills ? fighter.kill() : fighter.befriend();
        std::smatch reward;
        // The figures are read from the text that the player sees and then compared with what was
        // really credited. A spare must show and give 0 EXP, but still some gold.
        ASSERT_TRUE(std::regex_search(fighter.transcript, reward, std::regex("You got (\\d+) EXP and (\\d+) GOLD")))
            << fighter.transcript;
        EXPECT_EQ(global.expp, std::stoi(reward[1]));
        EXPECT_EQ(global.g - 7, std::stoi(reward[2]));
        EXPECT_GT(global.g, 7);
        EXPECT_EQ(global.expp > 0, kills);
    }
}

TEST_F(BattleTest, DamageFollowsTheTimingTheWeaponAndTheLevelAndALineThatRunsOffMisses) {
    // The line starts 330 px from the middle and moves 14 px a frame, so that after 4 frames it is 260 px away, and
    // 246, 204, 190, 134, 120, 78, 64, 22 and 8 px after the frames of the next rows: a pair at each edge of the bands.
    // Her attack is 10 at LV 1 and 12 at LV 2; the enemy's defence is 2.
    const struct {
        std::string_view weapon;
        int level;
        int frames;
        int damage;
    } cases[] = {{"Stick", 1, 4, 9},      {"Stick", 1, 5, 10},      {"Stick", 1, 8, 10},  {"Stick", 1, 9, 11},
                 {"Stick", 1, 13, 11},    {"Stick", 1, 14, 12},     {"Stick", 1, 17, 12}, {"Stick", 1, 18, 13},
                 {"Stick", 1, 21, 13},    {"Stick", 1, 22, 14},     {"Stick", 2, 4, 12},  {"Stick", 2, 13, 16},
                 {"Toy Knife", 1, 4, 12}, {"Toy Knife", 1, 22, 17}, {"Stick", 1, 60, 0},  {"Toy Knife", 1, 60, 0}};
    // Each pair of rows for the Stick at LV 1 lies on both sides of one edge: 204 px still does 10
    // and 190 px does 11. Moving an edge or changing the speed of the line by a little breaks one
    // of them.
    for (const auto& [weapon, level, frames, damage] : cases) {
        // Clears what the case before left behind. It has to come before the level and the weapon
        // are set, and the weapon's strength goes into `atkb` by hand because nothing is equipped
        // through the menu here.
        global.resetProgress();
        global.lv = level;
        global.weapon = weapon;
        global.atkb = findItem(weapon)->amount;
        meet(enemy::pondrel);
        chooseFight();
        ASSERT_TRUE(game.waitUntil([&] { return game.world.exists<objLineDo>(); }));
        // Kept in a variable while the line exists. In the rows of 60 frames the line has run off
        // by the time of the second press and could not be asked any more.
        const Key key = game.world.first<objLineDo>()->key();
        game.press(key == Key::C ? Key::X : Key::C); // the wrong key does nothing
        // The wrong press takes up the 2 frames subtracted here. A row of 22 therefore stops the
        // line at 330 - 23 * 14 = 8 px, the last step being that of the right press itself.
        game.wait(frames - 2);
        game.press(key);
        ASSERT_TRUE(game.waitUntil([&] { return fight()->gact == BattleState::talkBack; }));
        // The enemy starts with 20 HP and even the hardest blow in the table does 17, so the HP
        // lost is the whole damage. It is read at talkBack, once the blow has been taken off.
        EXPECT_EQ(20 - fight()->monsterHp, damage) << weapon << " at LV " << level << " stopped after " << frames;
    }
}

TEST_F(BattleTest, AStrikeAtAnEnemyThatHasYieldedIsNinetyNineTimesTheLevel) {
    // Attack plus 99 for each level, less the defence of 2: 12 + 198 - 2 = 208 at LV 2 and 10 + 99
    // - 2 = 107 at LV 1.
    for (const auto& [level, damage] : {std::pair{2, 12 + 2 * 99 - 2}, {1, 10 + 99 - 2}}) {
        global.resetProgress();
        global.lv = level;
        meet(enemy::pondrel);
        fight()->spareable = true;
        fighter.strike();
        // Read from the number shown, because the enemy's 20 HP are far too few to measure such a
        // blow by.
        EXPECT_EQ(global.dmgshow, damage) << level;
    }
}

TEST_F(BattleTest, AMissIsWrittenInDarkGrey) {
    meet(enemy::pondrel);
    // The picture has to be at rest before the first shot. Anything in the strip that still
    // changed between the two shots would add its own colours to the set.
    game.wait(30);
    // Copies a strip of 240 by 75 pixels at the top of the screen, row by row. Both shots use the
    // same order, so equal indices mean the same pixel.
    const auto above = [this] {
        const PixelCanvas& picture = game.picture();
        std::vector<Colour> colours;
        for (int y = 0; y < 75; ++y) {
            for (int x = 200; x < 440; ++x) colours.push_back(picture.pixel(x, y));
        }
        return colours;
    };
    const std::vector<Colour> before = above();
    chooseFight();
    // No key is pressed once the attack has begun, so the line runs off by itself and the damage
    // object that turns up stands for a miss.
    ASSERT_TRUE(game.waitUntil([&] { return game.world.exists("objDamage"); }));
    game.wait(10);
    const std::vector<Colour> after = above();
    std::set<std::tuple<int, int, int>> written;
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Only pixels that differ between the shots count, so the background drops out. A letter
        // pixel that happens to match what was behind it is left out too, which does no harm to a
        // set of colours.
        if (after[i] != before[i]) written.insert({after[i].red, after[i].green, after[i].blue});
    }
    EXPECT_EQ(written, (std::set<std::tuple<int, int, int>>{{0, 0, 0}, {64, 64, 64}})); // with its outline
}

TEST_F(BattleTest, TheConsoleHitsForThirteenNines) {
    meet(enemy::pondrel);
    // Made by hand, since the test depends on its being in the battle's room together with the
    // held key.
    game.world.make("objRoomControl", {});
    chooseFight();
    ASSERT_TRUE(game.waitUntil([&] { return game.world.exists<objLineDo>(); }));
    // Held down before the strike and let go only once the damage has appeared, so that it is down
    // at whichever frame the blow is worked out.
    game.hold(Key::NumPlus);
    game.wait(10);
    game.press(game.world.first<objLineDo>()->key());
    ASSERT_TRUE(game.waitUntil([&] { return game.world.exists("objDamage"); }));
    game.release(Key::NumPlus);
    // Thirteen nines do not fit into 32 bits, so the damage must be carried in a wider type all
    // the way. The enemy's HP must stop at 0 and not go below it.
    EXPECT_EQ(global.dmgshow, 9'999'999'999'999);
    EXPECT_EQ(fight()->monsterHp, 0);
}

TEST_F(BattleTest, FoodIsEatenUpToFullHpAndEverythingElseKept) {
    int most = 0; // not even for a frame above her maximum
    // The hook runs after each frame, so a heal that overshot and was cut back a frame later would
    // still be caught. Reading the HP at the end alone would miss it.
    game.afterFrame = [&most] { most = std::max(most, global.hp); };
    // The Chocolate heals 11.
    for (const auto& [before, after] : {std::pair{5, 16}, {9, 20}, {10, 20}, {19, 20}}) {
        global.item.fill(std::string(noItem));
        std::ranges::copy(std::array{"Chocolate", "Alley Key", "Toy Knife"}, global.item.begin());
        global.hp = before;
        meet(enemy::dummy);
        // From the last slot to the first, because eating the Chocolate moves the items behind it
        // up by one. Started at slot 0, the later numbers would point at other items.
        for (const int slot : {2, 1, 0}) fighter.useItem(slot);
        EXPECT_EQ(global.hp, after) << before;
        EXPECT_LE(fight()->kr, 20);
        // Using the knife in battle must neither equip it nor use it up, and the key stays as
        // well. Both end one slot further up.
        EXPECT_EQ(global.weapon, "Stick");
        EXPECT_EQ(global.item[0], "Alley Key");
        EXPECT_EQ(global.item[1], "Toy Knife");
        EXPECT_EQ(global.item[2], noItem);
    }
    EXPECT_EQ(most, 20);
}

TEST_F(BattleTest, MercySparesOnlyAnEnemyThatHasYielded) {
    for (const bool yielded : {false, true}) {
        global.g = 0;
        meet(enemy::pondrel);
        fight()->spareable = yielded;
        // Left goes round from FIGHT to MERCY, the first Z opens it and the second picks the top
        // entry, which is to spare.
        for (const Key key : {Key::Left, Key::Z, Key::Z}) {
            game.press(key);
            game.wait(6);
        }
        ASSERT_EQ(fight()->gact, yielded ? BattleState::won : BattleState::mercy);
        // Refused, the menu stays open, and X closes it so that awaitTurn() finds the battle where
        // it can go on. Once the enemy is spared there is no menu left to close.
        if (!yielded) game.press(Key::X);
        fighter.awaitTurn();
        // A spared enemy ends the battle, so that fight() is null and gold has been paid. One that
        // was refused leaves the battle running and the purse at 0.
        EXPECT_EQ(fight() == nullptr, yielded);
        EXPECT_EQ(global.g > 0, yielded);
    }
}

TEST_F(BattleTest, TheEnemysNameAndSpareAreInYellowOnlyOnceItHasYielded) {
    // FIGHT and ACT name the enemy; MERCY offers to spare it. From FIGHT, Left goes round to MERCY.
    const std::vector<Key> menus[] = {{Key::Z}, {Key::Right, Key::Z}, {Key::Left, Key::Z}};
    for (const bool yielded : {false, true}) {
        for (const auto& keys : menus) {
            meet(enemy::pondrel);
            fight()->spareable = yielded;
            for (const Key key : keys) {
                game.press(key);
                game.wait(6);
            }
            // The open menu decides what to look for: MERCY writes its own offer, while FIGHT and
            // ACT write the name from the enemy's row.
            const std::string offer = fight()->gact == BattleState::mercy ? "* Spare" : fight()->row().name;
            const DrawnText* shown = game.frame().text(offer);
            ASSERT_NE(shown, nullptr) << offer << " in " << game.drawn();
            EXPECT_TRUE(shown->inColour(offer, yielded ? colours::yellow : colours::white))
                << offer << (yielded ? " once it has yielded" : " before it yields") << '\n'
                << game.frame().listing();
        }
    }
}

TEST_F(BattleTest, ColouredBulletsHurtOnlyAStillOrAMovingSoul) {
    game.world.types().add<Bullet>("wall");
    const std::tuple<Colour, bool, int> cases[] = {{colours::white, false, 2},
                                                   {colours::orange, false, 2},
                                                   {colours::orange, true, 0},
                                                   {colours::cyan, false, 0},
                                                   {colours::cyan, true, 2}};
    for (const auto& [colour, moving, hits] : cases) {
        global.hp = 20;
        meet(enemy::dummy);
        startEnemyTurn();
        fight()->atkM = 13;
        // Presses Left and Right by turns, so the soul moves in each frame but stays about where
        // it is. For a still soul a key that does not steer is held instead, so that both cases
        // use up the same number of frames.
        const auto wiggle = [this, moving = moving](int frame) {
            game.holdFor(!moving ? Key::Space : frame % 2 ? Key::Left : Key::Right, 1);
        };
        // The soul must already be moving when the wall appears. Without this step the wall could
        // meet it at rest and an orange one would hit.
        wiggle(1);
        // The wall covers the whole screen, so no position escapes it, and its colour and the
        // soul's movement alone decide.
        game.world.make({.type = "wall", .area = Box{0, 0, 640, 480}}).blend = colour;
        for (int frame = 0; frame < 35; ++frame) wiggle(frame);
        // An attack of 13 against a defence of 10 takes 3 HP. The 35 frames leave room for a
        // second hit 30 frames after the first but not for a third, so the loss is 6 or nothing.
        EXPECT_EQ(20 - global.hp, 3 * hits);
    }
}

TEST_F(BattleTest, ABulletTakesTheAttackLessDefenceAndArmourButNeverLessThanOne) {
    game.world.types().add<Bullet>("wall");
    // Her defence at LV 1 is 10.
    const struct {
        int attack;
        std::string_view armour;
        // The ribbon takes off 3: 15 - 10 - 3 leaves 2 and 14 leaves 1. For 13 nothing is left,
        // and 5 against bare defence would even be -5, yet both still cost 1 HP.
        int hurt;
    } cases[] = {{13, noItem, 3}, {13, "Faded Ribbon", 1}, {14, "Faded Ribbon", 1}, {15, "Faded Ribbon", 2},
                 {10, noItem, 1}, {5, noItem, 1},          {40, "zib armr", 1}};
    for (const auto& [attack, armour, hurt] : cases) {
        global.hp = 20;
        global.armor = armour;
        // The name alone does not protect her. Its strength has to be put into `defb` as well, and
        // noItem is dealt with first so that the table is not asked for it.
        global.defb = armour == noItem ? 0 : findItem(armour)->amount;
        meet(enemy::dummy);
        startEnemyTurn();
        fight()->atkM = attack;
        game.world.make({.type = "wall", .area = Box{0, 0, 640, 480}});
        game.wait(10); // one hit, and then she cannot be hurt for a second
        EXPECT_EQ(20 - global.hp, hurt) << attack << " against " << armour;
    }
}

TEST_F(BattleTest, AfterAHitTheScreenShakesAndTheSoulBlinksAndCannotBeHurtForASecond) {
    game.world.types().add<Bullet>("wall");
    meet(enemy::dummy);
    startEnemyTurn();
    // Puts the end of the turn well past the 100 frames watched here, so that the wall has time to
    // hit at least three times.
    fight()->endTurn(1000);
    std::vector<int> hits;
    std::set<int> soulFrames;
    int frame = 0;
    int hp = global.hp = 20;
    // Watches each frame for a drop in HP, notes its number and checks the shake in that same
    // frame. The last HP is updated afterwards, so a single loss counts once.
    game.afterFrame = [&] {
        ++frame;
        if (global.hp < hp) {
            hits.push_back(frame);
            EXPECT_TRUE(game.world.view().secondShown) << "no shake at the hit of frame " << frame;
        }
        hp = global.hp;
        // Other objects draw this sprite too, so only frames drawn by the soul itself may enter
        // the set.
        for (const DrawnSprite* soul : game.frame().spritesNamed("sprSoul"))
            if (soul->by == "objSoul") soulFrames.insert(soul->frame);
    };
    game.world.make({.type = "wall", .area = Box{0, 0, 640, 480}});
    game.wait(100);
    // Two gaps are needed to show that the pause repeats, hence three hits. Each gap must be
    // exactly one second of frames, neither sooner nor later.
    ASSERT_GE(hits.size(), 3U);
    for (std::size_t hit = 1; hit < hits.size(); ++hit)
        EXPECT_EQ(hits[hit] - hits[hit - 1], World::normalFrameRate) << hit;
    EXPECT_EQ(soulFrames, (std::set{0, 1})) << "the red heart and its blink";
}

TEST_F(BattleTest, NoKindOfSoulLeavesTheBox) {
    using enum SoulMode;
    const std::pair<SoulColour, SoulMode> kinds[] = {{SoulColour::red, free},
                                                     {SoulColour::orange, free},
                                                     {SoulColour::orange, heavy},
                                                     {SoulColour::orange, ring},
                                                     {SoulColour::jumping, free}};
    for (const auto& [colour, mode] : kinds) {
        meet(enemy::dummy);
        startEnemyTurn();
        fight()->endTurn(1000);
        // A handle and not a bare pointer, because the soul can be replaced or destroyed while the
        // loop runs. The handle then tests false and the assertion stops the test before anything
        // is read through it.
        const Handle<objSoul> soul = *game.world.first<objSoul>();
        soul->color = colour;
        soul->mode = mode;
        soul->y -= 50;
        double travelled = 0;
        for (int move = 0; move < 60; ++move) {
            const Point before = soul->position();
            // Moves 0 to 14 use the first pull, 15 to 29 the second and so on, so each of the four
            // directions gets 15 moves.
            soul->pdir = static_cast<Pull>(move / 15);
            // The direction is drawn at random and held for 12 frames, long enough to press the
            // soul against a wall. In all that makes 720 frames, within the 1000 granted to the
            // turn.
            game.holdFor(game.world.chance().pick({Key::Left, Key::Right, Key::Up, Key::Down}), 12);
            ASSERT_TRUE(soul && fight()->box().inside().contains(soul->position()));
            travelled += distance(before, soul->position());
        }
        // Guards against an empty success: a soul that did not respond to the keys at all would
        // also stay in the box.
        EXPECT_GT(travelled, 500);
    }
}

TEST_F(BattleTest, EyvosFistKeepsItsFacingWhileItWaits) {
    // Turned toward a soul below it, the fist would reach down to it.
    for (const auto& [offset, hurts] : {std::pair{Point{0, 0}, true}, {Point{3, -22}, false}, {Point{6, -22}, false}}) {
        meet(enemy::dummy);
        startEnemyTurn();
        fight()->endTurn(1000);
        global.hp = 20;
        game.world.make("objEyvoPunch", game.world.first<objSoul>()->position() + offset);
        game.wait(48); // grown, and about to be thrown
        EXPECT_EQ(global.hp < 20, hurts) << offset.x << ", " << offset.y;
    }
}

TEST_F(BattleTest, ASpellNeedsItsTpAndDefenceKeepsHerWholeForTwoTurns) {
    global.MAGIC = true;
    meet(enemy::pondrel);
    // She takes whatever the enemy throws, so that full HP at the end is owed to the spell and not
    // to the fighter's skill.
    fighter.dodges = false;
    // Right twice reaches the spell button, two presses of Z open the list, and Up goes round from
    // the first spell to the last, which is Defence. The final Z has no TP to spend.
    for (const Key key : {Key::Right, Key::Right, Key::Z, Key::Z, Key::Up, Key::Z}) {
        game.press(key);
        game.wait(5);
    }
    // Without the 50 TP the list stays open. Once they are there, the same key on the same row
    // casts the spell.
    EXPECT_EQ(fight()->gact, BattleState::spell2);
    fight()->magic.gain(50);
    game.press(Key::Z);
    // This is the first protected turn and the act after it leads through the second. By then her
    // HP must be untouched and the spell used up.
    fighter.awaitTurn();
    fighter.act(0);
    EXPECT_EQ(global.hp, 20);
    EXPECT_FALSE(fight()->magic.active(Spell::defence));
}

TEST_F(BattleTest, FullHealTakesEightyOfAtMostAHundredTpAndFillsHerHp) {
    const struct {
        int gained;
        int hp;
        int left;
    } cases[] = {{79, 5, 79}, {80, 20, 0}, {130, 20, 20}};
    for (const auto& [gained, hp, left] : cases) {
        global.MAGIC = true;
        global.hp = 5;
        meet(enemy::pondrel);
        fight()->magic.gain(gained);
        // The same way to the list as for Defence, but with Up pressed twice: from the first spell
        // round to the last and then to the third, Full Heal.
        for (const Key key : {Key::Right, Key::Right, Key::Z, Key::Z, Key::Up, Key::Up, Key::Z}) {
            game.press(key);
            game.wait(5);
        }
        EXPECT_EQ(global.hp, hp) << gained;
        EXPECT_EQ(fight()->magic.tp(), left) << gained;
    }
}

TEST_F(BattleTest, OnlyAnEnemyThatLetsHerFleeCanBeFledFrom) {
    for (const auto& [index, fleeable] : {std::pair{int{enemy::pondrel}, true}, {int{enemy::dummy}, false}}) {
        meet(index);
        // Left goes round to MERCY, Z opens it, Down passes from sparing to fleeing and Z chooses.
        // With an enemy that does not allow it, the battle must still be in the mercy menu.
        for (const Key key : {Key::Left, Key::Z, Key::Down, Key::Z}) {
            game.press(key);
            game.wait(6);
        }
        EXPECT_EQ(fight()->gact, fleeable ? BattleState::flee : BattleState::mercy) << index;
    }
}

TEST_F(BattleTest, TheButtonsGoRoundWithAClickAndOnePressNeverActsTwice) {
    // With the first slot empty there is nothing to open, so the Z on ITEM in the list below must
    // leave the choice where it is.
    global.item[0] = noItem;
    meet(enemy::pondrel);
    // The row goes round at both ends: Left from FIGHT gives MERCY, and Right from MERCY gives
    // FIGHT. Each entry starts from the button that the one before ended on, so the order matters.
    const std::pair<Key, Command> moves[] = {{Key::Left, Command::mercy}, {Key::Left, Command::item},
                                             {Key::Z, Command::item},     {Key::Left, Command::act},
                                             {Key::Right, Command::item}, {Key::Right, Command::mercy},
                                             {Key::Right, Command::fight}};
    for (const auto& [key, button] : moves) {
        // Stopped before each key, or the click of the move before could still be heard and pass
        // for a new one.
        game.world.audio().stop("sndMenuChange");
        game.holdFor(key, 1);
        EXPECT_EQ(game.world.audio().playing("sndMenuChange"), key != Key::Z) << "a click for each move";
        game.wait(1);
        EXPECT_EQ(fight()->gpos, button);
    }
    game.press(Key::Z);
    // With no frames waited in between, the second press must be lost. If it counted, it would
    // already have picked the enemy and the state would be past fight1.
    game.press(Key::Z);
    EXPECT_EQ(fight()->gact, BattleState::fight1);
}

TEST_F(BattleTest, AnEnemyYieldsOnlyOnceATurnEndsWithItBelowEightHp) {
    // The two values lie on either side of the limit: 8 must not be enough and 7 must be.
    for (const int hp : {8, 7}) {
        meet(enemy::dummy);
        fight()->monsterHp = hp;
        game.wait(1);
        // Low HP by itself changes nothing yet. Only after act(0) has taken the battle through a
        // turn may the enemy have yielded.
        EXPECT_FALSE(fight()->spareable);
        fighter.act(0);
        EXPECT_EQ(fight()->spareable, hp == 7);
    }
}

TEST_F(BattleTest, CheckShowsTheAttackThatTeasingRaisesAndTheDefence) {
    // Heals her after each frame, because teasing makes the enemy hit harder and the test needs
    // several turns. Dying on the way would end the battle before the last check.
    game.afterFrame = [] { global.hp = global.hpMax; };
    meet(enemy::pondrel);
    for (const char* header : {"* PONDREL 11 ATK 2 DEF\n", "* PONDREL 13 ATK 2 DEF\n", "* PONDREL 15(!) ATK 2 DEF\n"}) {
        // Emptied first, so that the header has to be the very start of what this check writes and
        // an earlier one cannot match.
        fighter.transcript.clear();
        fighter.act(0);
        EXPECT_TRUE(fighter.transcript.starts_with(header)) << fighter.transcript;
        // Act 0 is the check and act 2 the tease. Each tease adds 2, which takes the attack from
        // 11 to 13 and then to 15, where the mark appears.
        fighter.act(2);
    }
}

TEST_F(BattleTest, ZibBitesOnlyOnTheGenocideRoutePastTheFirstArea) {
    // Her strike in the middle does 14 to Pondrel, and to Houndel 16 or, where his defence is not dropped, 1; the bite
    // adds 15.
    const std::tuple<Route, int, int, int> cases[] = {{Route::genocide, enemy::pondrel, 1, 14},
                                                      {Route::genocide, enemy::houndel, 2, 16 + 15},
                                                      {Route::neutral, enemy::houndel, 2, 1}};
    // Only the middle row has both the route and the later area, and so 16 + 15 = 31. The first
    // lacks the area and the last the route, and neither may show the extra 15.
    for (const auto& [route, index, area, damage] : cases) {
        global.route = route;
        meet(index, area);
        const int before = fight()->monsterHp;
        fighter.strike();
        EXPECT_EQ(before - fight()->monsterHp, damage) << index;
    }
}

TEST_F(BattleTest, PoisonTakesFiveHpButNeverTheLastAndNoneUnderDefence) {
    // 20 falls to 15, but 3 falls to 1 and not to -2. Under Defence the 20 stay whole although the
    // poison runs its course just the same.
    for (const auto& [before, defended, after] : {std::tuple{20, false, 15}, {3, false, 1}, {20, true, 20}}) {
        global.hp = before;
        meet(enemy::dummy);
        if (defended) {
            fight()->magic.gain(Magic::maximumTp);
            fight()->magic.cast(Spell::defence);
        }
        fight()->poison();
        // The HP go over a stretch of time, so the test waits 150 frames. After that the poison
        // must also have worn off by itself.
        game.wait(150);
        EXPECT_EQ(global.hp, after) << before << (defended ? " under Defence" : "");
        EXPECT_FALSE(fight()->poisoned());
    }
}

TEST_F(BattleTest, ASoulSqueezedIntoACornerIsReplacedOnce) {
    meet(enemy::dummy);
    startEnemyTurn();
    // The box gives its right edge relative to its own position, so the two are added to get a
    // point on the screen. The soul is put right on the corner, where it has no room.
    const Point corner = fight()->box().position() + Point{fight()->box().x1, 65};
    game.world.first<objSoul>()->moveTo(corner);
    game.wait(1);
    // One soul after the squeeze means that the stuck one is gone and a single new one has come.
    // The mask is counted too, so that none is left over from the old soul.
    ASSERT_EQ(game.count("objSoul"), 1);
    EXPECT_EQ(game.count("objSoulMask"), 1);
    // The new soul must lie up and to the left of the corner, which is back inside.
    EXPECT_LT(game.world.first<objSoul>()->x, corner.x);
    EXPECT_LT(game.world.first<objSoul>()->y, corner.y);
}

TEST_F(BattleTest, GrazingAFlyEarnsTpWithFiveButtons) {
    global.MAGIC = true;
    meet(enemy::dummy);
    startEnemyTurn();
    // Made first and then moved, 20 px to the right of the soul. That is near enough to count as a
    // graze, but the unchanged HP show that the fly does not touch her.
    game.world.make("objFly", {}).moveTo(fight()->soulPosition() + Point{20, 0});
    game.wait(6);
    EXPECT_EQ(fight()->magic.tp(), 2);
    EXPECT_EQ(global.hp, 20);
}

TEST_F(BattleTest, ADefeatReloadsTheSave) {
    game.newGame();
    global.event = StoryEvent::thrownOverSpikes;
    global.g = 7;
    game.enterRoom("rmRRHSavePoint2", {80, 320});
    // Saved with 7 gold. The 99 gold and the single HP are set only after this, so whichever
    // values come back show whether the save or the running game was used.
    ASSERT_TRUE(writeSaveFile(game.world, SaveKeys::save));
    global.g = 99;
    global.hp = 1;
    meet(enemy::eyvo);
    // Left undefended at 1 HP, she loses the battle on the enemy's first turn.
    fighter.dodges = false;
    fighter.act(0);
    ASSERT_EQ(game.count("objSoulDie"), 1);
    game.wait(50);
    const DrawnSprite* broken = game.frame().sprite("sprSoul");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(std::pair(broken->by, broken->frame), std::pair(std::string("objSoulDie"), 14));
    const auto pixels = game.picture().pixels();
    // Compares the number of pixels equal to the first one with the number of all pixels. If they
    // were the same, the screen would be of one colour and the broken soul not on it.
    EXPECT_LT(std::ranges::count(pixels, pixels.front()), std::ssize(pixels)) << "the broken soul does not show";
    // Z leads through the pages of the defeat, whose number depends on the text. The loop ends as
    // soon as the saved room is back, and the limit keeps a failure from running on for good.
    for (int presses = 0; presses < 1000 && !game.world.inRoom("rmRRHSavePoint2"); ++presses) game.press(Key::Z);
    game.wait(15);
    EXPECT_TRUE(game.player().canMove);
    EXPECT_EQ(global.g, 7);
    EXPECT_EQ(global.hp, 20);
    // Loading the save must not leave a second one behind, and the music of the defeat must have
    // ended.
    EXPECT_EQ(game.count("objQuitting"), 1);
    EXPECT_FALSE(game.world.audio().playing("musDetermination"));
}

TEST_F(BattleTest, TheGhostAndTheKingAreFoughtOnPlainBlack) {
    for (const auto& [index, staged] :
         {std::pair{enemy::dummy, true}, {enemy::pondrel, true}, {enemy::lankrig, false}, {enemy::borval, false}}) {
        meet(index);
        game.wait(30);
        // The left edge of the hall, where no enemy reaches.
        const PixelCanvas& picture = game.picture();
        // The area measured has 80 by 215, or 17,200, pixels. Anything over 1000 that are not
        // black counts as a drawn hall, so a few stray pixels do not decide the matter.
        int lit = 0;
        for (int y = 15; y < 230; ++y) {
            for (int x = 20; x < 100; ++x) lit += picture.pixel(x, y) == colours::black ? 0 : 1;
        }
        EXPECT_EQ(lit > 1000, staged) << index << ": " << lit;
    }
}

TEST_F(BattleTest, TheLastKillOfTheAreaTurnsTheRouteAndThenNobodyComes) {
    // One enemy is left in the area, so this kill is the last and turns the route.
    global.area1monsters = 1;
    meet(enemy::pondrel);
    fighter.kill();
    EXPECT_EQ(global.route, Route::genocide);
    // An index that belongs to no enemy. That nobody comes has to be settled before the row is
    // looked up, or this approach would end differently from the one with a real enemy.
    constexpr int noRow = 4711;
    for (const int index : {int{enemy::pondrel}, noRow}) {
        fighter.transcript.clear();
        EXPECT_FALSE(approach(index));
        EXPECT_EQ(fighter.transcript, "* But nobody came.\n");
    }
}

TEST_F(BattleTest, AFirstAreaEnemyInTheSecondAreaEndsItsTurnWithAFaultThatNamesTheEmptyFlavourLines) {
    // Nobody comes in its place, and the empty battle has no line for the menu.
    game.enterTestRoom();
    global.area = 2;
    global.area2monsters = 5;
    global.enemyIndex = enemy::pondrel;
    game.world.make("objToFight", game.player().position());
    while (!fight()) game.wait(1);
    // Outside the try block, so the fault has to come from the frames that follow and not from
    // this call.
    fight()->endTurn();
    try {
        game.wait(2);
        // Reached only if both frames passed without a fault; it then fails the test and leaves
        // it.
        FAIL() << "the turn ended with a line from nowhere";
    } catch (const Fault& fault) {
        EXPECT_NE(std::string(fault.what()).find("flavour lines"), std::string::npos) << fault.what();
    }
}

TEST_F(BattleTest, TheStatusBarWritesTheHpAndFillsItsBarInTheColourOfHerState) {
    // Four buttons: the HP in two digits, white, over a yellow bar that turns green while she is poisoned. Five
    // buttons: the HP as it is, yellow at a quarter of her maximum or less.
    const struct {
        bool magic, poisoned;
        int hp;
        std::string_view written;
        Colour ink, bar;
    } cases[] = {{false, false, 7, "07", colours::white, colours::yellow},
                 {false, false, 20, "20", colours::white, colours::yellow},
                 {false, true, 20, "20", colours::white, colours::green},
                 {true, false, 5, "5", colours::yellow, colours::yellow},
                 {true, false, 6, "6", colours::white, colours::yellow}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << (c.magic ? " with five buttons" : "")
                                        << (c.poisoned ? ", poisoned" : ""));
        global.MAGIC = c.magic;
        global.hp = c.hp;
        meet(enemy::dummy);
        if (c.poisoned) fight()->poison();
        game.wait(1);
        // With four buttons the bar starts one pixel further right for each letter of her name;
        // with five it starts at a fixed 350. It is 1 or 2 px wide for each HP.
        const double left = c.magic ? 350 : 290 + static_cast<double>(global.name.size());
        const double right = left + (c.magic ? 2 : 1) * global.hpMax;
        // The figure stands 4 px behind the end of a full bar and so does not move as she loses
        // HP. With five buttons and 20 HP at most, that is 350 + 40 + 4 = 394.
        const DrawnText* hp = battleTextAt(c.magic ? Point{right + 4, 402} : Point{right + 4, 397});
        ASSERT_NE(hp, nullptr) << game.frame().listing();
        EXPECT_EQ(hp->text, c.written);
        EXPECT_TRUE(hp->inColour(hp->text, c.ink));
        // The bar of her HP is the last thing drawn from its left end.
        const DrawnShape* bar = nullptr;
        // There is no break on a match, because the last shape found is the one wanted. An earlier
        // shape may start at the same corner and be covered by it.
        for (const DrawnShape& shape : game.frame().shapes) {
            if (shape.by == "objFight" && shape.box.left == left && shape.box.top == (c.magic ? 402 : 400))
                bar = &shape;
        }
        ASSERT_NE(bar, nullptr);
        // With five buttons and 5 HP the bar must end at 360. Those 5 HP are a quarter of 20, so
        // the figure is yellow, and at 6 it is white again.
        EXPECT_EQ(bar->box.right, left + (c.magic ? 2 : 1) * c.hp);
        EXPECT_EQ(bar->colour, c.bar);
    }
}

TEST_F(BattleTest, OnlyTheChosenButtonIsLitAndNoneWhileTheEnemyFights) {
    // FIGHT 0, ACT 2, ITEM 6, or 12 with nothing to use, MERCY 8; each lit one frame further on.
    global.item.fill(std::string(noItem));
    meet(enemy::pondrel);
    // FIGHT is lit from the start and so shows 1 instead of 0. ITEM shows 12 because all of its
    // slots have just been emptied.
    EXPECT_EQ(buttonFrames(), (std::vector{1, 2, 12, 8}));
    game.press(Key::Right);
    game.press(Key::Right);
    game.wait(1);
    EXPECT_EQ(buttonFrames(), (std::vector{0, 2, 13, 8}));
    startEnemyTurn();
    // ITEM was the one chosen, and it falls back from 13 to 12 once the enemy's turn begins.
    EXPECT_EQ(buttonFrames(), (std::vector{0, 2, 12, 8}));
    global.item[0] = "Chocolate";
    game.wait(1);
    // The frame follows the items as they are now, so it changes from 12 to 6 within the same
    // battle.
    EXPECT_EQ(buttonFrames(), (std::vector{0, 2, 6, 8}));
}

TEST_F(BattleTest, TheItemMenuDimsItsEmptySlots) {
    global.item.fill(std::string(noItem));
    global.item[0] = "Chocolate";
    meet(enemy::pondrel);
    // Right twice reaches ITEM and Z opens it. The Chocolate in the first slot is needed for that,
    // since an empty ITEM does not open.
    for (const Key key : {Key::Right, Key::Right, Key::Z}) {
        game.press(key);
        game.wait(6);
    }
    ASSERT_EQ(fight()->gact, BattleState::item);
    const DrawnText* chocolate = battleTextAt({50, 260});
    // The second slot, one line of 30 px below the first. It is drawn as dashes at half strength
    // and not left out.
    const DrawnText* empty = battleTextAt({50, 290});
    ASSERT_TRUE(chocolate && empty);
    EXPECT_EQ(std::pair(chocolate->text, chocolate->alpha), std::pair(std::string("Chocolate"), 1.0));
    EXPECT_EQ(std::pair(empty->text, empty->alpha), std::pair(std::string("----------"), 0.5));
    EXPECT_EQ(battleTextAt({530, 350})->text, "1");
}

TEST_F(BattleTest, TheFleeingSoulBeatsItsWings) {
    meet(enemy::pondrel);
    for (const Key key : {Key::Left, Key::Z, Key::Down, Key::Z}) {
        game.press(key);
        game.wait(6);
    }
    ASSERT_EQ(fight()->gact, BattleState::flee);
    std::set<int> frames;
    // The battle may end while the soul is still on its way, so the loop also stops when fight()
    // becomes null.
    for (int frame = 0; frame < 20 && fight(); ++frame) {
        // During the flight the battle itself draws the soul, which sets it apart from the soul of
        // an enemy's turn.
        if (const DrawnSprite* soul = game.frame().sprite("sprSoul"); soul && soul->by == "objFight")
            frames.insert(soul->frame);
        game.wait(1);
    }
    // Both frames must turn up and no other may. A soul stuck on one of them would leave a single
    // entry in the set.
    EXPECT_EQ(frames, (std::set{15, 16}));
}

TEST_F(BattleTest, TheEnemySpeaksInBlackInItsBubble) {
    // A small bubble as it is, or the large one at twice its size; never both.
    const struct {
        int enemy;
        std::string_view bubble, other;
        double scale;
    } cases[] = {{enemy::pondrel, "sprSmallBubble", "sprTextBubble", 1},
                 {enemy::eyvo, "sprTextBubble", "sprSmallBubble", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bubble);
        meet(c.enemy);
        fight()->narrate("");
        ASSERT_TRUE(game.waitUntil([&] {
            // Z is pressed only until the enemy speaks. The state is checked before each press, so
            // that no further one reaches the bubble.
            if (fight()->gact != BattleState::talkBack) game.press(Key::Z);
            return fight()->gact == BattleState::talkBack;
        }));
        // Gives the speech time to put some letters into the bubble before its text is read.
        game.wait(20);
        const DrawnSprite* bubble = game.frame().sprite(c.bubble);
        ASSERT_NE(bubble, nullptr) << game.frame().listing();
        EXPECT_EQ(bubble->scale, (Point{c.scale, c.scale}));
        // Looks for the bubble of the other row as well, so that drawing both at once fails.
        EXPECT_EQ(game.frame().sprite(c.other), nullptr);
        const DrawnText* words = battleTextAt({410, 140});
        ASSERT_NE(words, nullptr) << game.frame().listing();
        ASSERT_FALSE(words->text.empty());
        EXPECT_TRUE(words->inColour(words->text, colours::black)) << words->text;
    }
}

TEST_F(BattleTest, TheBoxIsDrawnAsWideAsItIs) {
    const auto drawnSpan = [this] {
        // Starts with the two ends the wrong way round, so that the first edge found replaces
        // both. If none were drawn, the pair would be the screen's width and 0 and could not
        // match.
        double left = screenWidth, right = 0;
        for (const DrawnShape& edge : game.frame().shapes) {
            if (edge.by != "objBattleGround") continue;
            left = std::min(left, edge.box.left);
            right = std::max(right, edge.box.right);
        }
        return std::pair(left, right);
    };
    meet(enemy::dummy);
    // The box spans 625 px while the menu is up. For the enemy's turn it shrinks to 145, which the
    // 30 frames below give it time to do.
    EXPECT_EQ(drawnSpan(), std::pair(8.0, 633.0));
    startEnemyTurn();
    game.wait(30);
    EXPECT_EQ(drawnSpan(), std::pair(248.0, 393.0));
}

TEST_F(BattleTest, AHitIsWrittenInRedOverTheHurtEnemyAndAPerfectOneEchoesAndShakesTheScreen) {
    for (const bool perfect : {false, true}) {
        SCOPED_TRACE(perfect ? "perfect" : "early");
        meet(enemy::pondrel);
        chooseFight();
        ASSERT_TRUE(game.waitUntil([&] { return game.world.exists<objLineDo>(); }));
        game.wait(perfect ? 22 : 2); // stopped 8 px from the middle, or 288
        // The press adds one step of 14 px to those waited for: 330 - 23 * 14 = 8 and 330 - 3 * 14
        // = 288.
        game.press(game.world.first<objLineDo>()->key());
        ASSERT_TRUE(game.waitUntil([&] { return game.world.exists("objDamage"); }));
        // The two sounds exclude each other, and the shake goes with the echo alone.
        EXPECT_EQ(game.world.audio().playing("sndMonsterHurtEcho"), perfect);
        EXPECT_EQ(game.world.audio().playing("sndMonsterHurt"), !perfect);
        EXPECT_EQ(game.world.view().secondShown, perfect);
        // The number has been made but not yet drawn, and one more frame puts it and the hurt
        // sprite into the record.
        game.wait(1);
        const DrawnText* number = game.frame().text(std::to_string(global.dmgshow));
        ASSERT_NE(number, nullptr) << game.frame().listing();
        EXPECT_TRUE(number->inColour(number->text, colours::red));
        EXPECT_NE(game.frame().sprite("sprPondrelHurt"), nullptr);
        // The hurt picture takes the place of the body; both at once would show the enemy twice.
        EXPECT_EQ(game.frame().sprite("sprPondrelBody"), nullptr);
        // Lets the sound, the shake and the number run out, so that the next case does not begin
        // in the middle of them.
        game.wait(70);
    }
}

TEST_F(BattleTest, TheSpellsInForceTintTheSparks) {
    // Pacify alone blue, Confusion alone white, both cyan, neither unseen.
    const struct {
        bool pacify, confusion;
        std::optional<Colour> sparks;
    } cases[] = {{true, false, colours::blue},
                 {false, true, colours::white},
                 {true, true, colours::cyan},
                 {false, false, std::nullopt}};
    for (const auto& [pacify, confusion, sparks] : cases) {
        SCOPED_TRACE(testing::Message() << pacify << confusion);
        global.MAGIC = true;
        meet(enemy::pondrel);
        // Both spells together cost 20 + 40 = 60 TP, so a full bar pays for any of the cases.
        fight()->magic.gain(Magic::maximumTp);
        if (pacify) fight()->magic.cast(Spell::pacify);
        if (confusion) fight()->magic.cast(Spell::confusion);
        // Gathered over 60 frames, because single sparks come and go. The set must hold exactly
        // one colour, so a mixture of tints fails as well, and without a spell it must stay empty.
        std::set<Rgb> seen;
        for (int frame = 0; frame < 60; ++frame) {
            game.wait(1);
            for (const DrawnSprite* spark : game.frame().spritesNamed("sprSpellEffect"))
                seen.insert(rgb(spark->colour));
        }
        EXPECT_EQ(seen, sparks ? std::set{rgb(*sparks)} : std::set<Rgb>{});
    }
}

TEST_F(BattleTest, TheDyingEnemyTurnsToDustOfItsOwnTintWithTheFlavourOn) {
    for (const bool flavour : {false, true}) {
        global.flavor = flavour;
        meet(enemy::pondrel);
        // If the enemy's own tint were white, both cases would expect the same colour and the test
        // could not tell them apart.
        ASSERT_NE(fight()->row().tint, colours::white);
        // Read before the kill, since the battle that holds the row is gone afterwards.
        const Colour tint = flavour ? fight()->row().tint : colours::white;
        std::set<Rgb> dust;
        game.afterFrame = [&] {
            for (const DrawnShape& piece : game.frame().shapes)
                if (piece.by == "objPixelDeath") dust.insert(rgb(piece.colour));
        };
        fighter.kill();
        // The hook holds a reference to `dust`, which ends with this round of the loop. It has to
        // be taken off before another frame can run.
        game.afterFrame = nullptr;
        EXPECT_EQ(dust, std::set{rgb(tint)}) << flavour;
    }
}

TEST_F(BattleTest, TheFiveButtonBarFillsItsTpAndTheSpellMenusShowWhatIsInForceAndWhatIsAffordable) {
    // Below a hundred an orange bar and the figure in white; at a hundred a yellow bar and "max" in yellow.
    const struct {
        int tp;
        Colour bar;
        std::string_view figure;
        Colour ink;
    } cases[] = {{45, colours::orange, "45", colours::white}, {100, colours::yellow, "max", colours::yellow}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tp);
        global.MAGIC = true;
        meet(enemy::pondrel);
        fight()->magic.gain(c.tp);
        game.wait(1);
        const DrawnShape* bar = nullptr;
        for (const DrawnShape& shape : game.frame().shapes) {
            // The last match is kept, so the filling counts and not anything drawn earlier from
            // the same corner.
            if (shape.by == "objFight" && shape.box.left == 20 && shape.box.top == 415) bar = &shape;
        }
        ASSERT_NE(bar, nullptr) << game.frame().listing();
        // Two pixels for each TP from x 20 on: 45 TP end at 110 and 100 at 220.
        EXPECT_EQ(bar->box.right, 20 + 2 * c.tp);
        EXPECT_EQ(bar->colour, c.bar);
        const DrawnText* figure = battleTextAt({195, 397});
        ASSERT_NE(figure, nullptr) << game.frame().listing();
        EXPECT_EQ(figure->text, c.figure);
        EXPECT_TRUE(figure->inColour(figure->text, c.ink));
    }

    // Defence cast out of 95 TP leaves 45: its icon is whole and counts two turns, the others are faint at none. In the
    // list the spells within reach are yellow and the rest white and faint.
    global.MAGIC = true;
    meet(enemy::pondrel);
    fight()->magic.gain(95);
    fight()->magic.cast(Spell::defence);
    ASSERT_EQ(fight()->magic.tp(), 45);
    for (const Key key : {Key::Right, Key::Right, Key::Z}) {
        game.press(key);
        game.wait(6);
    }
    ASSERT_EQ(fight()->gact, BattleState::spell1);
    std::vector<double> icons;
    for (const DrawnSprite* icon : game.frame().spritesNamed("sprSpells")) icons.push_back(icon->alpha);
    // Defence is the fourth icon, and at full strength because it alone is in force.
    EXPECT_EQ(icons, (std::vector{0.5, 0.5, 0.5, 1.0}));
    std::string turns;
    for (int icon = 0; icon < 4; ++icon) {
        // The icons stand 40 px apart, so the counters are read at x 68, 108, 148 and 188.
        const DrawnText* left = battleTextAt({68.0 + 40 * icon, 340});
        ASSERT_NE(left, nullptr) << game.frame().listing();
        turns += left->text;
    }
    EXPECT_EQ(turns, "0002");

    game.press(Key::Z);
    game.wait(6);
    ASSERT_EQ(fight()->gact, BattleState::spell2);
    const struct {
        std::string_view row;
        // Measured against the 45 TP that are left: 20 and 40 can be paid, 80 and 50 cannot.
        // Defence thus became too dear by its own casting.
        bool affordable;
    } rows[] = {{"Pacify    (20 TP)", true},
                {"Confusion (40 TP)", true},
                {"Full Heal (80 TP)", false},
                {"Defence   (50 TP)", false}};
    for (int row = 0; row < 4; ++row) {
        const DrawnText* spell = battleTextAt({50, 260 + 30.0 * row});
        ASSERT_NE(spell, nullptr) << game.frame().listing();
        EXPECT_EQ(spell->text, rows[row].row);
        EXPECT_TRUE(spell->inColour(spell->text, rows[row].affordable ? colours::yellow : colours::white)) << row;
        EXPECT_EQ(spell->alpha, rows[row].affordable ? 1 : 0.5) << row;
    }
}

TEST_F(BattleTest, TheGameOverBreaksTheSoulOfItsKindAndTypesOneEncouragementThenHerNameAndGetUpAlready) {
    // Only the name "Gorlath", which takes an edited save, breaks a monster's soul into a monster's shards.
    const struct {
        std::string_view name;
        int broken;
        std::string_view shard, otherShard;
    } cases[] = {{"Mara", 14, "sprSoulShard", "sprMonsterSoulShard"},
                 {"Gorlath", 19, "sprMonsterSoulShard", "sprSoulShard"}};
    std::set<std::string> encouragements;
    for (int seed = 1; seed <= 4; ++seed) {
        // Odd seeds take the second name and even ones the first, so each is seen twice, with a
        // different seed each time.
        const auto& c = cases[seed % 2];
        SCOPED_TRACE(c.name);
        game.enterTestRoom();
        game.world.chance().seed(seed);
        global.name = c.name;
        game.world.make("objSoulDie", {320, 240});
        // The soul has broken by now but not yet flown apart. The shards are looked for 30 frames
        // later, and they must be five, all of one kind.
        game.wait(50);
        const DrawnSprite* soul = game.frame().sprite("sprSoul");
        ASSERT_NE(soul, nullptr);
        EXPECT_EQ(soul->frame, c.broken);
        game.wait(30);
        EXPECT_EQ(game.frame().spritesNamed(c.shard).size(), 5U);
        EXPECT_TRUE(game.frame().spritesNamed(c.otherShard).empty());

        // Finds the text by its writer and its place, and gives an empty string when nothing is
        // written there. The page can thus be polled while it is still being typed.
        const auto page = [this] {
            const auto& texts = game.frame().texts;
            const auto found = std::ranges::find_if(texts, [](const DrawnText& text) {
                return text.by == "objSoulDie" && text.at == Point{120, 330};
            });
            return found == texts.end() ? std::string() : found->text;
        };
        game.wait(120);
        // X brings up the whole line at once, so that the encouragement is read complete and not
        // half typed.
        game.press(Key::X);
        game.wait(1);
        const std::string encouragement = page();
        EXPECT_FALSE(encouragement.empty());
        // The first page is to hold one line only and must not name her yet, since her name
        // belongs to the second.
        EXPECT_EQ(encouragement.find('\n'), std::string::npos) << encouragement;
        EXPECT_EQ(encouragement.find(c.name), std::string::npos) << encouragement;
        encouragements.insert(encouragement);

        // Her name and its period, a pause, and the rest.
        game.press(Key::Z);
        const std::string named = std::string(c.name) + ".";
        // The typing halts after the period. Seeing the same text 25 frames later shows that it is
        // a real pause and not just a moment caught between two letters.
        ASSERT_TRUE(game.waitUntil([&] { return page() == named; }));
        game.wait(25);
        EXPECT_EQ(page(), named);
        game.wait(60);
        EXPECT_EQ(page(), named + "\nGet up already.");
        EXPECT_TRUE(game.frame().text(named)->inColour(named, colours::white));
    }
    // Four seeds need not give four different lines, but at least two, or the choice would not
    // depend on chance.
    EXPECT_GT(encouragements.size(), 1U) << "always the same line";
}

} // namespace
} // namespace corvie
