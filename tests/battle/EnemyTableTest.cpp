/*
 * Checks that an enemy table holds one enemy per number: adding a second under a taken number
 * raises a Fault naming both, while the game's own registration raises none.
 */
#include <gtest/gtest.h>

#include "battle/Enemy.h"
#include "enemies/Roster.h"
#include "runtime/Fault.h"

namespace corvie {
namespace {

class Ant final : public Enemy {
    EnemyRow row() const override { return {.name = "* Ant"}; }
};

class Bee final : public Enemy {
    EnemyRow row() const override { return {.name = "* Bee"}; }
};

TEST(EnemyTable, RefusesASecondEnemyUnderANumberAndNamesBoth) {
    EnemyTable table;
    table.add<Ant>(enemy::eyvo);
    try {
        table.add<Bee>(enemy::eyvo);
        FAIL() << "the table took a second enemy under the number 3";
    } catch (const Fault& fault) {
        // The text fixes enemy::eyvo at 3, so renumbering that enemy breaks this test.
        EXPECT_STREQ(fault.what(), "the enemies \"* Ant\" and \"* Bee\" are both given the number 3");
    }
    // The refused add leaves the first entry in place, so the number still makes an Ant.
    EXPECT_EQ(table.enemies.at(enemy::eyvo)()->row().name, "* Ant");
}

TEST(EnemyTable, TakesEnemiesUnderNumbersOfTheirOwn) {
    EnemyTable table;
    table.add<Ant>(enemy::eyvo);
    table.add<Bee>(enemy::pondrel);
    EXPECT_EQ(table.enemies.at(enemy::eyvo)()->row().name, "* Ant");
    EXPECT_EQ(table.enemies.at(enemy::pondrel)()->row().name, "* Bee");
}

TEST(EnemyTable, TheGamesRosterGivesEachEnemyANumberOfItsOwn) {
    ObjectTypes types;
    EXPECT_NO_THROW(registerEnemies(types));
}

} // namespace
} // namespace corvie
