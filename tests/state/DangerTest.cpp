/*
 * Checks in a test room how the player is hurt, how the look of danger comes and goes, and how
 * random battles begin. Both groups share the Overworld fixture under names of their own. The
 * tests set the globals, make instances by name, let a fixed number of frames pass, and then read
 * the globals, the sounds and the record of what was drawn. Many of the counts are exact, so a
 * change of timing by one frame can break them.
 */
#include <algorithm>
#include <set>

#include "state/DangerLook.h"
#include "state/Encounters.h"
#include "state/Overworld.h"

namespace corvie {
namespace {

using Danger = Overworld;
// Covers every spot where these tests put her, so a hazard or zone of this size touches her
// without any aiming.
constexpr Box everywhere{0, 0, 640, 480};

TEST_F(Danger, HazardsHurtOnceInEachSafeSpellWhateverHerArmour) {
    global.defb = 99;
    game.enterTestRoom();
    game.world.make(rect("spikes", everywhere));
    game.world.make(rect("rock", everywhere));
    game.listen();
    game.wait(90);
    // From 20 down by 4: two hazards touch her but one hit counts, armour of 99 takes nothing off
    // it, and the safe spell lasts through the 90 frames.
    EXPECT_EQ(global.hp, 16);
    EXPECT_EQ(std::ranges::count(game.started(), "sndSoulHurt"), 1);
    // The safe spell runs out within these two frames, and as she still stands in both hazards she
    // is hit once more.
    game.wait(2);
    EXPECT_EQ(global.hp, 12);
    EXPECT_EQ(std::ranges::count(game.started(), "sndSoulHurt"), 2);
    // A hit shows the view a second time, displaced, for a few frames; five frames later it must
    // be gone and the view upright.
    EXPECT_NE(game.world.view().secondOrigin, game.world.view().origin);
    EXPECT_TRUE(game.world.view().secondShown);
    game.wait(5);
    EXPECT_FALSE(game.world.view().secondShown);
    EXPECT_EQ(game.world.view().angle, 0);
}

TEST_F(Danger, TheGameEndsWhereHerSoulIs) {
    for (const bool inBattle : {false, true}) {
        // The round before left her HP at -3, so it has to be put back before the room is entered,
        // or she would be dead on arrival.
        global.hp = 20;
        game.enterTestRoom({100, 100});
        if (inBattle) game.world.make("soul", {320, 300});
        // Below 0 must count as the end just as 0 does.
        global.hp = -3;
        game.wait(2);
        EXPECT_EQ(game.count("objMainChar"), 0);
        ASSERT_EQ(game.count("gameOver"), 1);
        EXPECT_EQ(game.world.first("gameOver")->position(), (inBattle ? Point{320, 300} : Point{100, 100}));
    }
}

TEST_F(Danger, TheLookFlashesOnceShowsHerHpAndShutsTheMenuUntilItIsEnded) {
    game.enterTestRoom({500, 240});
    game.world.make("objDangerIn", player().position());
    global.hp = 13;
    // The look grows by 0.1 a frame, so 11 frames are enough to take it to 1.
    game.wait(11);
    EXPECT_EQ(game.count("objMainCharSoulBlink"), 1);
    EXPECT_EQ(player().alp, 1);
    ASSERT_EQ(game.drawn(), "13 | / | 20");
    EXPECT_EQ(game.frame().text("13")->at, (Point{540, 455}));
    EXPECT_EQ(game.frame().text("20")->at, (Point{585, 455}));
    game.press(Key::C);
    // An opened menu sets canMenu to false, so true means that the key did nothing. After the look
    // has ended, the same key does open it.
    EXPECT_TRUE(player().canMenu);

    // After the ghost's battle she is put down far from where it began.
    player().x = 100;
    game.world.make("objDangerOut", {500, 240});
    game.wait(11);
    EXPECT_EQ(player().alp, 0);
    game.press(Key::C);
    EXPECT_FALSE(player().canMenu);
}

TEST_F(Danger, EveryLookOfHersCanBeDrawn) {
    game.enterTestRoom();
    for (const Route route : {Route::pacifist, Route::genocide}) {
        for (const char* armor : {"Bandage", "Faded Ribbon"}) {
            for (const Facing facing : {Facing::down, Facing::right, Facing::left, Facing::up}) {
                global.route = route;
                global.armor = armor;
                global.dir = facing;
                // While this is set the look is drawn over her, so each of the 16 mixes of route,
                // armour and facing has to find its sprites.
                player().alping = true;
                game.wait(1);
                // Seen from behind she looks the same on every route, so facing up has no sprite
                // of its own for Genocide.
                EXPECT_EQ(player().sprite()->name.ends_with("_geno"), global.genocide() && facing != Facing::up);
            }
        }
    }
}

TEST_F(Danger, TheLookCoversHerAndTurnsHerArmourAtOnceButNotWhileSheIsHidden) {
    global.armor = "Bandage";
    global.dir = Facing::right;
    game.enterTestRoom();
    // A reference to the record, which changes with each frame; a copy would keep showing the
    // first one.
    const FrameRecord& frame = game.frame();
    EXPECT_NE(frame.sprite("spr_Bandage_1"), nullptr);
    EXPECT_EQ(frame.sprite("spr_Bandage_1_danger"), nullptr);
    EXPECT_EQ(frame.sprite("sprSoul"), nullptr);

    player().alping = true;
    game.wait(1);
    ASSERT_DOUBLE_EQ(player().alp, 0.1);
    // The armour changes over in one go: its plain sprite is gone and the danger one is fully
    // opaque, although the level is only 0.1.
    EXPECT_EQ(frame.sprite("spr_Bandage_1"), nullptr);
    ASSERT_NE(frame.sprite("spr_Bandage_1_danger"), nullptr);
    EXPECT_EQ(frame.sprite("spr_Bandage_1_danger")->alpha, 1);
    ASSERT_NE(frame.sprite("spr_Corvie_1_danger"), nullptr);
    // Her body, by contrast, fades: the danger sprite has the level as its alpha and lies over the
    // plain one, which is still drawn.
    EXPECT_DOUBLE_EQ(frame.sprite("spr_Corvie_1_danger")->alpha, 0.1);
    EXPECT_GT(frame.sprite("spr_Corvie_1_danger")->order, frame.sprite("spr_Corvie_1")->order);

    // Hidden, she keeps only her soul.
    player().alpha = 0;
    game.wait(1);
    EXPECT_EQ(frame.sprite("spr_Corvie_1_danger"), nullptr);
    EXPECT_EQ(frame.sprite("spr_Bandage_1_danger"), nullptr);
    ASSERT_EQ(frame.spritesNamed("sprSoul").size(), 2);
    // This is the second frame of the look, so the level has gone from 0.1 to 0.2, and the soul
    // follows it even while she is hidden.
    EXPECT_DOUBLE_EQ(frame.sprite("sprSoul")->alpha, 0.2);
}

TEST_F(Danger, AsTheLookComesTheHpBoxRisesAndTheRoomDarkensOnlyPastHalfWay) {
    game.enterTestRoom();
    player().alping = true;
    for (int step = 1; step <= 10; ++step) {
        game.wait(1);
        const double level = player().alp;
        ASSERT_NEAR(level, step / 10.0, 1e-9);
        // Finds the first shape drawn by the named instance. The pointer leads into the current
        // record, so it is looked up again after each wait.
        const auto shapeBy = [&](std::string_view by) -> const DrawnShape* {
            for (const DrawnShape& shape : game.frame().shapes) {
                if (shape.by == by) return &shape;
            }
            return nullptr;
        };
        const DrawnShape* dark = shapeBy("objPlayerBlackScreen");
        // Ten additions of 0.1 are not exact, so the fifth may end a hair above 0.5; the margin
        // still counts it as half way.
        if (level <= 0.5 + 1e-9) {
            EXPECT_EQ(dark, nullptr) << "at " << level;
        } else {
            ASSERT_NE(dark, nullptr) << "at " << level;
            EXPECT_EQ(dark->kind, DrawnShape::Kind::cover);
            EXPECT_EQ(dark->colour, colours::black);
            // The darkness starts from nothing past the middle: 0.1 at level 0.6, and 0.5 at level
            // 1, so the room never goes fully black.
            EXPECT_NEAR(dark->alpha, level - 0.5, 1e-9);
        }
        const DrawnShape* box = shapeBy("objPlayerHpBox");
        ASSERT_NE(box, nullptr);
        // The top edge goes from 500 to 455: at level 0.5 it is at 477.5.
        EXPECT_NEAR(box->box.top, 500 - 45 * level, 1e-9);
        EXPECT_EQ(box->box.left, 530);
    }
}

TEST_F(Danger, HerSoulBlinksOnlyWhileNothingCanHurtHer) {
    game.enterTestRoom();
    player().alping = true;
    // Gathers the different soul frames seen over a stretch of time: one value means a steady
    // soul, two a blinking one.
    const auto soulFrames = [&](int frames) {
        std::set<int> seen;
        for (int at = 0; at < frames; ++at) {
            game.wait(1);
            seen.insert(game.frame().sprite("sprSoul")->frame);
        }
        return seen;
    };
    // Lets the look come in fully first, so that what follows concerns the blinking alone.
    game.wait(10);
    EXPECT_EQ(soulFrames(20), std::set<int>{wornSoulFrame});
    game.world.make(rect("spikes", everywhere));
    game.wait(1);
    ASSERT_FALSE(player().canHurt);
    EXPECT_EQ(game.frame().sprite("sprSoul")->frame, wornSoulFrame + 1) << "it blinks from the hit on";
    // Twenty frames fit well into the safe spell, which the hazard test above shows to last for
    // dozens, so the blinking does not end on the way.
    EXPECT_EQ(soulFrames(20), (std::set<int>{wornSoulFrame, wornSoulFrame + 1}));
}

TEST_F(Danger, LevelsSetHerStatsButNeverHeal) {
    // Up to LV 19, hpMax is 20 + 4 * (lv - 1), and LV 20 breaks the row with 99 instead of 96. atk
    // is 10 + 2 * (lv - 1). def is 10 plus a whole-number quarter of lv - 1: LV 9 gives 10 + 8 / 4
    // = 12.
    const struct {
        int lv, expn, hpMax, atk, def;
    } rows[] = {
        {2, 30, 24, 12, 10},     {3, 70, 28, 14, 10},     {4, 120, 32, 16, 10},     {5, 200, 36, 18, 11},
        {6, 300, 40, 20, 11},    {7, 500, 44, 22, 11},    {8, 800, 48, 24, 11},     {9, 1200, 52, 26, 12},
        {10, 1700, 56, 28, 12},  {11, 2500, 60, 30, 12},  {12, 3500, 64, 32, 12},   {13, 5000, 68, 34, 13},
        {14, 7000, 72, 36, 13},  {15, 10000, 76, 38, 13}, {16, 15000, 80, 40, 13},  {17, 25000, 84, 42, 14},
        {18, 50000, 88, 44, 14}, {19, 99999, 92, 46, 14}, {20, 999999, 99, 48, 14},
    };
    game.enterTestRoom();
    for (const auto& row : rows) {
        global.lv = row.lv;
        game.wait(1);
        EXPECT_EQ(std::tie(global.expn, global.hpMax, global.atk, global.def),
                  std::tie(row.expn, row.hpMax, row.atk, row.def))
            << "LV " << row.lv;
        // hpMax grows with each row, but her HP must stay at the 20 she began with.
        EXPECT_EQ(global.hp, 20);
    }
    global.hp = 500;
    global.lv = 1;
    game.wait(1);
    // Too much HP is cut down. The limit met here is 99, the hpMax of the last row, although the
    // level has just gone back to 1.
    EXPECT_EQ(global.hp, 99);
    EXPECT_EQ(global.expn, 10);
}

TEST_F(Danger, TheClockRunsWhileSheIsHeld) {
    global.mins = 59;
    game.enterTestRoom({320, 240}, {{.type = "battle"}});
    game.wait(1790);
    // The seconds start again at 0 while the minutes go on to 60: they do not roll over into
    // hours. The battle in the room holds her all the while.
    EXPECT_EQ(std::pair(global.mins, global.sec), std::pair(60, 0));
}

using Encounters = Overworld;

TEST_F(Encounters, ZonesCountHerStepsWhileMonstersRoam) {
    const struct {
        int area;
        StoryEvent event;
        int area1monsters, area2monsters;
        Route route;
        double counted;
    } cases[] = {
        {1, StoryEvent::kingFaced, 15, 13, Route::pacifist, 5}, {1, StoryEvent::kingGone, 15, 13, Route::genocide, 0},
        {2, StoryEvent::guardFought, 15, 2, Route::neutral, 5}, {2, StoryEvent::guardFought, 15, 1, Route::neutral, 0},
        {2, StoryEvent::guardFought, 0, 13, Route::neutral, 0}, {2, StoryEvent::guardFought, 0, 0, Route::genocide, 5},
    };
    for (const auto& walk : cases) {
        // Clears the steps counted in the round before along with everything else, so it must come
        // before the case's own values.
        global = {};
        std::tie(global.area, global.event, global.route) = std::tie(walk.area, walk.event, walk.route);
        std::tie(global.area1monsters, global.area2monsters) = std::tie(walk.area1monsters, walk.area2monsters);
        game.enterTestRoom({100, 240}, {rect("objGrindThing", everywhere)});
        game.holdFor(Key::Right, 5);
        // She stands still for these frames. They must add nothing, so the count stays at 5 and
        // does not reach 10.
        game.wait(5);
        // The difference of the two addresses is the index of the case; this works because walk is
        // a reference into the array and not a copy.
        EXPECT_EQ(global.grindTimer, walk.counted) << "case " << &walk - cases;
    }
}

TEST_F(Encounters, EachAreaSendsEveryMonsterThatRoamsItAndNoOther) {
    using namespace enemy;
    const std::pair<int, std::set<int>> areas[] = {{1, {pondrel, lumibug, eyvo, jellopod, crevik}},
                                                   {2, {pellu, glaciowing}}};
    for (const auto& [area, roamers] : areas) {
        global.area = area;
        std::set<int> met;
        // Enough draws that even a monster met one time in five would practically never be missed.
        // Comparing whole sets catches a stray one as well as one left out.
        for (int draw = 0; draw < 200; ++draw) {
            drawRandomEnemy(game.world);
            met.insert(global.enemyIndex);
        }
        EXPECT_EQ(met, roamers) << "area " << area;
    }
}

TEST_F(Encounters, ARandomBattleWaitsUntilSheIsFreeAndThenNeverLetsGo) {
    global.area = 2;
    game.enterTestRoom();
    player().freeze();
    // Enough steps for a battle to be due, which must then wait for as long as she is frozen.
    global.grindTimer = 301;
    game.wait(20);
    EXPECT_EQ(game.count("objToFight"), 0);

    player().freeIn(1);
    game.wait(1);
    ASSERT_EQ(game.count("objToFight"), 1);
    EXPECT_TRUE(heard("sndWarning"));
    // The start of the battle uses up the count, so the same steps cannot bring on a second one.
    EXPECT_EQ(global.grindTimer, 0);
    EXPECT_TRUE(global.enemyIndex == enemy::pellu || global.enemyIndex == enemy::glaciowing);

    // Through the glide and the fade-in that follows, no key may find her free.
    global.grindTimer = 301;
    // Runs after each of the frames below, so a single free frame in the middle is noticed too.
    game.afterFrame = [&] { EXPECT_FALSE(player().canMove); };
    game.wait(120);
    EXPECT_EQ(global.grindTimer, 301);
    // Both stages of the way in are over by now, so the 120 frames have covered all of it and the
    // battle itself is up.
    EXPECT_EQ(game.count("objToFight") + game.count("objRoomIntro"), 0);
    EXPECT_EQ(game.count("battle"), 1);
}

TEST_F(Encounters, TheSoulGlidesAfterTheWarningWhichTheGhostLeavesOut) {
    const struct {
        int enemy;
        bool warned;
        int glidesAfter;
    } cases[] = {{enemy::lankrig, false, 14}, {enemy::pondrel, true, 33}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enemy);
        global.enemyIndex = c.enemy;
        game.enterTestRoom();
        // Sounds from the round before would otherwise still be heard and spoil the checks that
        // expect silence.
        game.world.audio().stopAll();
        game.world.make("objPondrelFightTrigger", player().position() + Point{0, 20});
        game.wait(1);
        EXPECT_EQ(heard("sndWarning"), c.warned);
        // With the frame before and the one after, this makes glidesAfter frames in all: 1 + 12 +
        // 1 = 14 for lankrig. The move must be silent up to the last but one and be heard in the
        // last.
        game.wait(c.glidesAfter - 2);
        EXPECT_FALSE(heard("sndSoulMove"));
        game.wait(1);
        EXPECT_TRUE(heard("sndSoulMove"));
    }
}

TEST_F(Encounters, TheScreenGoesBlackAndHerSoulBlinksWhereSheStandsThenGlidesToTheLowerLeft) {
    global.enemyIndex = enemy::pondrel;
    game.enterTestRoom({400, 200});
    game.world.make("objPondrelFightTrigger", player().position() + Point{0, 20});
    const FrameRecord& frame = game.frame();
    // Looks the soul up in the current record each time; it gives null in the frames in which the
    // soul blinks out.
    const auto soul = [&] { return frame.sprite("sprSoulEnter"); };
    const auto cover = [&]() -> const DrawnShape* {
        for (const DrawnShape& shape : frame.shapes) {
            if (shape.by == "objToFight" && shape.kind == DrawnShape::Kind::cover) return &shape;
        }
        return nullptr;
    };
    const auto blackedOut = [&] { return cover() && cover()->colour == colours::black && cover()->alpha == 1; };
    // Waits through the warning for the first flash, with a limit so that a soul that never comes
    // fails the test.
    ASSERT_TRUE(game.waitUntil([&] { return soul() != nullptr; }, 40));
    EXPECT_EQ(soul()->at, (Point{400, 200}));
    EXPECT_EQ(soul()->frame, 0) << "the first flash is white";
    ASSERT_TRUE(blackedOut());
    EXPECT_GT(soul()->order, cover()->order) << "the soul shows over the black";
    // The blinking goes by threes: three frames after the first flash the soul is away, and three
    // later it is back with its other frame. The black stays throughout.
    game.wait(3);
    EXPECT_EQ(soul(), nullptr);
    EXPECT_TRUE(blackedOut());
    game.wait(3);
    ASSERT_NE(soul(), nullptr);
    EXPECT_EQ(soul()->frame, 1);

    Point last = soul()->at;
    while (game.count("objToFight") == 1) {
        // The soul may be out in the very last frame, so the last place where it was seen is kept.
        if (soul()) last = soul()->at;
        EXPECT_TRUE(blackedOut());
        game.wait(1);
    }
    EXPECT_LT(distance(last, {50, 450}), 12) << "it stops once its edge touches the first button's place";
}

} // namespace
} // namespace corvie
