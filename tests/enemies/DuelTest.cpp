/*
 * Plays battles against zolt and karmaZolt in a simulated game and compares frames, objects,
 * sounds and global state with fixed expectations. Each test builds a Street, which enters a room
 * and starts the fight, then lets the fighter take whole turns or stages a single attack on its
 * own. Observation mostly runs through game.afterFrame, a callback that gathers sprites, positions
 * or object names while the script waits. HP, route and enemy live in the shared global state, so
 * a test sets its HP after building its Street, and several callbacks refill HP so that the fight
 * outlasts the observation.
 */
#include <gtest/gtest.h>

#include "enemies/duel/Brothers.h"
#include "enemies/duel/KarmaBody.h"
#include "state/GlobalState.h"
#include "support/Arena.h"
#include "support/SafeWay.h"

namespace corvie {
namespace {

// An Arena whose constructor goes straight into a battle. The order counts: the room is entered
// first, then route, area and enemy are written, and objFight is made last, when all that
// describes the battle is in place.
struct Street : Arena {
    explicit Street(int enemy, Route route = Route::pacifist) {
        game.enterTestRoom();
        Room street = game.world.room();
        // Only zolt gets a copy of the test room renamed to duelRoom; karmaZolt is fought under
        // the test room's own name.
        if (enemy == enemy::zolt) street.name = duelRoom;
        game.enterRoom(street, {320, 240});
        global.route = route;
        global.area = 2;
        global.enemyIndex = enemy;
        game.world.make("objFight", {});
    }

    /// Skips the menu and the speech. Without a name, nothing attacks.
    void attack(std::string_view type, int turn = 0) {
        // The box is narrowed and given 100 frames before its centre is read, because both the
        // soul and the attack are placed there.
        fight()->box().narrow();
        game.wait(100);
        // Set before beginAttack() and before the attack object is made, so neither meets an older
        // turn number.
        fight()->turn = turn;
        fight()->beginAttack();
        // The soul comes before the attack, since some attacks place the soul themselves in their
        // first frames.
        game.world.make<objSoul>(fight()->boxCentre());
        if (!type.empty()) game.world.make(type, fight()->boxCentre());
    }

    // Dereferences the first soul without a check, so it may be called only while one exists, as
    // it does after attack().
    objSoul& soul() { return *game.world.first<objSoul>(); }
};

// Five turns are played on each route: the first two cover one timetable each, and the last three
// stay in the third. On the genocide route the brother's object is absent, which is what alone
// stands for.
TEST(Duel, RunsThroughItsThreeTimetablesWithAndWithoutTheBrother) {
    for (const Route route : {Route::pacifist, Route::genocide}) {
        Street street(enemy::zolt, route);
        Harness& game = street.game;
        Fighter& fighter = street.fighter;
        const bool alone = route == Route::genocide;
        global.hp = global.hpMax = 99;
        // The fighter stands still, so the raised HP of 99 has to carry it through the turns.
        fighter.dodges = false;
        std::set<std::string> seen;
        game.afterFrame = [&] {
            // Only these five types and the paused music are recorded. Other objects that turn up
            // do not disturb the exact set comparisons below.
            for (const char* type :
                 {"objOrangeBone", "objSunDOWNRopeDeath", "objBoneGate", "objTBDownWide", "objBonespike"}) {
                if (game.world.exists(type)) seen.insert(type);
            }
            if (game.world.audio().paused(duelMusic)) seen.insert("silence");
        };
        EXPECT_EQ(game.count("objGorlathFight"), alone ? 0 : 1);

        // The first turn is an act when alone and a strike otherwise. Comparing find() with 0 asks
        // whether the transcript begins with the Check text, which must hold exactly when the act
        // was chosen.
        alone ? fighter.act(0) : fighter.strike();
        EXPECT_NE(fighter.transcript.find(alone ? "not draw" : "for the\nribs"), std::string::npos);
        EXPECT_EQ(fighter.transcript.find("* ZOLT 1 ATK 1 DEF\n* The last of the law.") == 0, alone);
        // std::exchange hands over the names seen so far and leaves the set empty, so the next
        // turn is judged on its own objects.
        EXPECT_EQ(std::exchange(seen, {}),
                  (std::set<std::string>{"objOrangeBone", "objSunDOWNRopeDeath", "objBoneGate", "silence"}));
        EXPECT_EQ(street.fight()->textM().text(), "* The sandstorm is coming...");

        fighter.strike();
        EXPECT_EQ(std::exchange(seen, {}), (std::set<std::string>{"objBoneGate", "objTBDownWide"}));
        EXPECT_EQ(street.fight()->textM().text(), "* Toxins are flooding the area.");
        // With the brother the place must be exactly 320. Alone, a single strike has landed by
        // now, and a slide of 104 pixels from 320 ends at 424, within 10 of 430.
        EXPECT_NEAR(game.world.first<objZoltFight>()->x, alone ? 430 : 320, alone ? 10 : 0);
        game.wait(30); // the last blaster is still on its way out
        seen.clear();

        for (const char* narration :
             {"* Zolt tries to hide his joy.", "* The wind gets wild.", "* The wind gets wild."}) {
            fighter.strike();
            EXPECT_EQ(std::exchange(seen, {}), std::set<std::string>{"objBonespike"});
            EXPECT_EQ(street.fight()->textM().text(), narration);
        }
        EXPECT_EQ(street.fight()->monsterHp, alone ? 0 : 20); // Zib's bites land, and even they do not end it
    }
}

TEST(Duel, IsAnnouncedAndCheckedInWordsOfItsRoute) {
    struct Case {
        Route route;
        const char* intro;
        const char* check; ///< all that Check says after its numbers
    };
    for (const Case& words : {Case{Route::pacifist, "ten paces, and then",
                                   "* Has rehearsed this every night for\n  years. Knows all your lines, too."},
                              Case{Route::genocide, "nobody left to watch", "* The last of the law. In the way."}}) {
        Street street(enemy::zolt, words.route);
        ASSERT_TRUE(street.fighter.awaitTurn());
        EXPECT_NE(street.fight()->textM().text().find(words.intro), std::string::npos)
            << street.fight()->textM().text();
        street.fighter.act(0);
        // The text searched for runs from DEF to the closing line break, so a sentence added to
        // Check or dropped from it fails. The intro above is matched by a fragment only.
        EXPECT_NE(street.fighter.transcript.find(std::string("DEF\n") + words.check + '\n'), std::string::npos)
            << street.fighter.transcript;
    }
}

TEST(Duel, ZoltsFaceFollowsHisWordsAndHisBrotherStandsInSilhouette) {
    Street street(enemy::zolt);
    Harness& game = street.game;
    global.hp = global.hpMax = 99;
    street.fighter.dodges = false;
    std::set<int> faces;
    std::set<std::string> brother;
    game.afterFrame = [&] {
        for (const DrawnSprite* part : game.frame().spritesNamed("sprZoltFight")) {
            // Face values double as frame numbers of this sprite. Frames below grinning are left
            // out, so the set holds faces alone.
            if (part->frame >= static_cast<int>(objZoltFight::Face::grinning)) faces.insert(part->frame);
        }
        for (const DrawnSprite* part : game.frame().spritesNamed("sprGorlathFight")) {
            brother.insert(describe(part->colour));
        }
    };
    street.fighter.act(0);
    using Face = objZoltFight::Face;
    EXPECT_EQ(faces, (std::set<int>{static_cast<int>(Face::grinning), static_cast<int>(Face::eager),
                                    static_cast<int>(Face::proud), static_cast<int>(Face::puzzled)}));
    // Equality with a set of one demands two things: he was drawn at least once, and no drawing of
    // him had another colour.
    EXPECT_EQ(brother, std::set<std::string>{"black"});
}

TEST(Duel, ASlashSlidesZoltJustOverAHundredPixelsAndHisBrotherHaulsHimBack) {
    for (const Route route : {Route::genocide, Route::pacifist}) {
        Street street(enemy::zolt, route);
        const Handle<objZoltFight> zolt = *street.game.world.first<objZoltFight>();
        const double mark = zolt->x;
        std::vector<double> places;
        street.game.afterFrame = [&] {
            global.hp = global.hpMax;
            // Recording starts with the first frame in which he has left his mark and then goes on
            // even when he is back on it. So places[0] is the first step of the slide, and the
            // last entry shows where he ends up.
            if (zolt->x != mark || !places.empty()) places.push_back(zolt->x - mark);
        };
        street.fighter.strike();
        // Guards the fixed indices below and makes sure the last entry lies well after the slide.
        ASSERT_GT(places.size(), 50U);
        // He moves in thirteen frames, 14 pixels in the first and 1 less in each after.
        EXPECT_EQ(places[0], 14);
        // The steps 14, 13 and so on down to 2 add up to 104. After twelve of them he is 102
        // pixels away, and the thirteenth adds the last 2.
        EXPECT_LT(places[11], 104);
        EXPECT_EQ(places[12], 104);
        EXPECT_EQ(places.back(), route == Route::genocide ? 104 : 0);
    }
}

TEST(Duel, AfterTheDamageGorlathsHeadBreathesWithHisBody) {
    Street street(enemy::zolt);
    street.game.afterFrame = [] { global.hp = global.hpMax; };
    street.fighter.strike();
    const Handle<objGorlathFight> gorlath = *street.game.world.first<objGorlathFight>();
    std::set<double> heights;
    int apart = 0;
    for (int frame = 0; frame < 160; ++frame) {
        street.game.wait(1);
        heights.insert(gorlath->bodyOffset().y);
        if (gorlath->headOffset().y != gorlath->bodyOffset().y) ++apart;
    }
    // Four distinct heights prove that the body does move; with a body at rest, the count of zero
    // below would mean nothing.
    EXPECT_EQ(heights.size(), 4U);
    EXPECT_EQ(apart, 0);
}

TEST(Duel, EveryAttackHurtsACoweringSoulAndLeavesAWayThrough) {
    const struct {
        int enemy;
        const char* type;
        int turn = 0;
        int lead = 0; ///< frames in which the attack itself places the soul
    } attacks[] = {{enemy::zolt, "objZoltAttacks", 0},
                   {enemy::zolt, "objZoltAttacks", 2},
                   {enemy::zolt, "objZoltAttacks", 3},
                   {enemy::zolt, "objSundownSpecial"},
                   {enemy::karmaZolt, "objFirstCrazyAttack", 0, 12},
                   {enemy::karmaZolt, "objSA1", 0, 12},
                   {enemy::karmaZolt, "objSA2", 0, 12},
                   {enemy::karmaZolt, "objSA3"},
                   {enemy::karmaZolt, "objSA4"}};
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.type + std::to_string(attack.turn));
        // Every call builds a fresh Street, so each run of an attack starts from the same state
        // with 99 HP, and the result is the HP that run cost.
        const auto hpLost = [&](const auto& play) {
            Street street(attack.enemy);
            global.hp = global.hpMax = 99;
            street.attack(attack.type, attack.turn);
            street.game.wait(attack.lead);
            play(street.game);
            return 99 - global.hp;
        };
        Way way;
        // This run only searches for a way, and its HP loss is ignored. The way is then replayed
        // in a second fight, which works only if the attack unfolds alike for the same keys.
        hpLost([&](Harness& game) { way = WayFinder(game).find(700); });
        EXPECT_GT(way.size(), 100U);
        EXPECT_EQ(hpLost([&](Harness& game) { follow(game, way); }), 0);
        // The cowering soul holds Down for as many steps as the way has, so both runs are equally
        // long.
        EXPECT_GT(hpLost([&](Harness& game) { follow(game, Way(way.size(), Key::Down)); }), 0);
    }
}

/// Sends a blaster from its countdown or from its step: the two phases of a frame in which attacks make them.
class Launcher final : public Instance {
public:
    Launcher(std::string blaster, bool fromTimer) : blaster_(std::move(blaster)), fromTimer_(fromTimer) {}

    // Empty until the launch. step() runs again and again, and testing this handle keeps a second
    // blaster from following while the first is there.
    Handle<Instance> sent;

private:
    void create() override {
        if (fromTimer_) setTimer(0, 1);
    }
    void onTimer(int /*timer*/) override { launch(); }
    void step() override {
        if (!fromTimer_ && !sent) launch();
    }
    void launch() { sent = world().make(blaster_, position()); }

    std::string blaster_;
    bool fromTimer_;
};

TEST(Duel, TheSundownSignIsLoweredWhiteAndTurnsOrangeBeforeItIsShotDown) {
    Street street(enemy::zolt);
    street.attack("objSundownSpecial");
    std::vector<std::string> colours; // of the sign, each time it changes
    street.game.afterFrame = [&] {
        global.hp = global.hpMax;
        const DrawnSprite* sign = street.game.frame().sprite("sprSunDown");
        // A colour is added only when it differs from the last one, so 300 frames shrink to the
        // list of changes. A sign that went back to white would add a third entry and fail.
        if (sign && (colours.empty() || colours.back() != describe(sign->colour))) {
            colours.push_back(describe(sign->colour));
        }
    };
    street.game.wait(300);
    EXPECT_EQ(colours, (std::vector<std::string>{"white", "orange"}));
}

TEST(Duel, AWideBlasterSlidesAsFarWhicheverPhaseSendsIt) {
    for (const auto& [blaster, heading] : {std::pair{"objTBLeftWide", Point{1, 0}}, {"objTBDownWide", Point{0, 1}}}) {
        for (const bool fromTimer : {true, false}) {
            Street street(enemy::zolt);
            street.attack("");
            // The last two arguments are those of Launcher's constructor. The cast below relies on
            // this registration, which ties the name to that class.
            street.game.world.types().add<Launcher>("launcher", {}, blaster, fromTimer);
            auto& launcher = static_cast<Launcher&>(street.game.world.make("launcher", street.fight()->boxCentre()));
            street.game.wait(25); // it has stopped, and not yet recoiled
            ASSERT_TRUE(launcher.sent);
            const Point travelled = launcher.sent->position() - launcher.position();
            // Travel is measured from the launcher, which stays at the box centre: (228, 0) for
            // the left blaster and (0, 228) for the upper one, the same from either phase.
            EXPECT_EQ(travelled, heading * 228)
                << blaster << (fromTimer ? " from a timer: " : " from a step: ") << travelled.x << ", " << travelled.y;
        }
    }
}

TEST(Duel, TheBarrageIsDodgedByDrawingItsAimAndSteppingAside) {
    // Both runs take equally long, so they face the same shots: 20 + 12 frames against 32 before
    // the first, and 7 + 11 + 7 against 25 for each shot.
    for (const bool dodging : {true, false}) {
        Street street(enemy::zolt);
        street.attack("objToxinBarrage");
        street.game.wait(22);
        if (dodging) street.game.holdFor(Key::Right, 20);
        street.game.wait(dodging ? 12 : 32);
        for (int shot = 0; shot < 14; ++shot) {
            if (dodging) street.game.holdFor(Key::Right, 7);
            street.game.wait(dodging ? 11 : 25);
            if (dodging) street.game.holdFor(Key::Left, 7);
        }
        EXPECT_EQ(global.hp == global.hpMax, dodging);
    }
}

TEST(Duel, ABeamHurtsOnlyAtFullStrengthAndItsPoisonSlowsAndNeverKills) {
    // From 20 HP the hit takes 1 and the poison 5 more, which leaves 14. The same loss from 3 HP
    // would pass zero, so the second pair shows the poison stopping at 1.
    for (const auto& [before, after] : {std::pair{20, 14}, std::pair{3, 1}}) {
        Street street(enemy::zolt);
        street.attack("");
        global.hp = before;
        street.soul().color = SoulColour::orange;
        street.game.world.make("objTBLeftWide", street.fight()->boxCentre() + Point{-350, 0});
        street.game.wait(29);
        street.game.press(Key::Right);
        EXPECT_EQ(global.hp, before);
        street.game.wait(3);
        EXPECT_EQ(global.hp, before - 1);
        EXPECT_EQ(street.soul().hspeed, 2);
        street.game.wait(150);
        EXPECT_EQ(global.hp, after);
        EXPECT_FALSE(street.fight()->poisoned());
    }
}

// One frame of contact is judged per row. From 5 HP and 5 KR only HP drops; from 2 and 6 both
// drop. At 1 HP she survives with 3 KR, which falls to 2, but dies with 2.
TEST(KarmaFight, ContactDrainsHpThenKrAndThenKills) {
    const struct {
        const char* bone;
        int hp, kr, hpAfter, krAfter;
    } cases[] = {{"objBone", 5, 5, 4, 5},
                 {"objBone", 2, 6, 1, 5},
                 {"objBone", 1, 3, 1, 2},
                 {"objBone", 1, 2, 0, 1},
                 {"objBlueBone", 5, 5, 5, 5}};
    for (const auto& [bone, hp, kr, hpAfter, krAfter] : cases) {
        Street street(enemy::karmaZolt);
        street.attack("");
        global.hp = hp;
        street.fight()->kr = kr;
        // Five pixels below the soul is close enough to touch it within the single frame that
        // follows. The blue bone costs a resting soul nothing.
        street.game.world.make(bone, street.soul().position() + Point{0, 5});
        street.game.wait(1);
        EXPECT_EQ(std::pair(global.hp, street.fight()->kr), std::pair(hpAfter, krAfter)) << bone << hp << kr;
    }
}

TEST(KarmaFight, HeSidestepsASlashAndGlidesBack) {
    Street street(enemy::karmaZolt);
    const Instance& zolt = *street.game.world.first("objZoltBattleImg");
    // The slash is reported to the enemy directly, without playing a turn. After 39 frames he is
    // about 119 pixels left of his place at 320, and 60 frames later exactly on it.
    street.fight()->enemy().onSlash();
    street.game.wait(39);
    EXPECT_NEAR(zolt.x, 201, 1);
    street.game.wait(60);
    EXPECT_EQ(zolt.x, 320);
    EXPECT_TRUE(street.game.shows("..."));
}

TEST(KarmaFight, HisHeadFlickersBetweenItsTwoBlazingFramesWhileHeConductsAndThenTurnsCold) {
    Street street(enemy::karmaZolt);
    street.attack("objFirstCrazyAttack");
    using Zolt = objZoltBattleImg;
    std::vector<int> heads; // the frames of his head, drawn over his body
    street.game.afterFrame = [&] {
        global.hp = global.hpMax;
        const auto parts = street.game.frame().spritesNamed("sprZoltKarma");
        // The head is read as the second part drawn, so the count is checked first. A failed
        // ASSERT leaves only this callback, not the test.
        ASSERT_EQ(parts.size(), 2U);
        heads.push_back(parts[1]->frame);
    };
    street.game.wait(100);
    EXPECT_EQ(heads.front(), Zolt::calm);
    const std::set<int> blazing(heads.begin() + 10, heads.begin() + 75);
    EXPECT_EQ(blazing, (std::set<int>{Zolt::blazing, Zolt::blazing + 1}));
    int unchanged = 0;
    // Starting at 11 keeps each compared pair inside the window that begins at 10. No head may
    // equal the one before it, so the two blazing frames must alternate strictly.
    for (std::size_t frame = 11; frame < 75; ++frame) unchanged += heads[frame] == heads[frame - 1] ? 1 : 0;
    EXPECT_EQ(unchanged, 0);
    EXPECT_EQ(heads.back(), Zolt::cold);
}

TEST(KarmaFight, SpeaksInWhiteWithNoBubbleAndCountsKrInMagentaWhileItIsAboveHerHp) {
    Street street(enemy::karmaZolt);
    Harness& game = street.game;
    // Finds text by its exact position. The pointer leads into the current frame's list, so it is
    // looked up again after a wait and not kept.
    const auto drawnAt = [&](Point at) -> const DrawnText* {
        for (const DrawnText& text : game.frame().texts) {
            if (text.by == "objFight" && text.at == at) return &text;
        }
        return nullptr;
    };
    ASSERT_TRUE(game.waitUntil([&] {
        const DrawnText* words = drawnAt({410, 140});
        return words != nullptr && !words->text.empty();
    }));
    EXPECT_EQ(game.frame().sprite("sprSmallBubble"), nullptr);
    EXPECT_EQ(game.frame().sprite("sprTextBubble"), nullptr);
    const DrawnText* words = drawnAt({410, 140});
    EXPECT_TRUE(words->inColour(words->text, colours::white)) << words->text;

    // The bar: red to her maximum, magenta to KR, yellow to her HP; the figures give KR, with its label.
    constexpr Colour magenta{255, 0, 255};
    // The bar shifts right by one pixel for each character of her name, so six letters put it at
    // 296. Its length is one pixel per HP.
    const double left = 290 + static_cast<double>(global.name.size());
    const double right = left + global.hpMax;
    // The first value lies above her 15 HP and the second equals it, which covers both colours of
    // the figures.
    for (const int kr : {18, 15}) {
        SCOPED_TRACE(kr);
        global.hp = 15;
        street.fight()->kr = kr;
        game.wait(1);
        // KR may change during the frame just played, so it is read back. The ASSERT then makes
        // sure it is still on the intended side of her HP.
        const int shown = street.fight()->kr;
        ASSERT_EQ(shown > global.hp, kr > global.hp);
        const Colour ink = shown > global.hp ? magenta : colours::white;
        const DrawnText* figure = drawnAt({right + 34, 397});
        ASSERT_NE(figure, nullptr) << game.frame().listing();
        EXPECT_EQ(figure->text, std::to_string(shown));
        EXPECT_TRUE(figure->inColour(figure->text, ink));
        EXPECT_TRUE(drawnAt({right + 70, 397})->inColour("/", ink));
        std::vector<std::pair<double, Colour>> bars;
        for (const DrawnShape& bar : game.frame().shapes) {
            if (bar.by == "objFight" && bar.box.left == left && bar.box.top == 400)
                bars.emplace_back(bar.box.right, bar.colour);
        }
        // The order is the drawing order: each bar covers the start of the one before, so magenta
        // shows only where KR reaches beyond HP.
        EXPECT_EQ(bars, (std::vector<std::pair<double, Colour>>{
                            {right, colours::red}, {left + shown, magenta}, {left + 15, colours::yellow}}));
        const auto labels = game.frame().spritesNamed("sprInd");
        const auto label = std::ranges::find_if(labels, [](const DrawnSprite* sprite) { return sprite->frame == 1; });
        ASSERT_NE(label, labels.end());
        EXPECT_EQ((*label)->at, (Point{right + 30, 402}));
        EXPECT_EQ((*label)->colour, ink);
    }
}

} // namespace
} // namespace corvie
