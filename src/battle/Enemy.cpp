/*
 * Supplies the default behaviour of an enemy and the table that makes them. The defaults work
 * through fight(), so they need the controller to have attached itself; row() is also called on
 * enemies made just to be read, and must do without it.
 */
#include "battle/Enemy.h"

#include <cctype>

#include "battle/Fight.h"
#include "runtime/Fault.h"
#include "state/GlobalState.h"

namespace corvie {

void Enemy::enter() {
    world().make(fight().row().body, onScreen({320, fight().row().bodyY}));
}

bool Enemy::counts(int act) const {
    // Acts are numbered from 1 because 0 is Check, which has no entry here; at() throws for 0 or a
    // number past the last.
    return fight().row().acts.at(act - 1).size() > 1;
}

int Enemy::stageOf(int act) const {
    return fight().uses(act);
}

void Enemy::onFlee() {
    fight().stopMusic();
}

void Enemy::script() {
    // Above 0 the player has already read the one line, so the attack starts; attack() makes its
    // objects before its length reaches beginAttack.
    if (fight().num > 0) return fight().beginAttack(attack());
    fight().speak(fight().gpos == Command::fight ? chance().pickFrom(fight().row().hurt, "hurt lines")
                                                 : fight().speech());
}

std::string Enemy::flavour() {
    const EnemyRow& lines = fight().row();
    return chance().pickFrom(fight().enemyIsWeak() && !lines.scared.empty() ? lines.scared : lines.regular,
                             "flavour lines");
}

World& Enemy::world() const {
    return fight().world();
}

Point Enemy::onScreen(Point place) const {
    return fight().onScreen(place);
}

Point Enemy::boxCentre() const {
    return fight().boxCentre();
}

void EnemyTable::insert(enemy::Index index, Maker make) {
    if (const auto taken = enemies.find(index); taken != enemies.end()) {
        // Both enemies are made for a moment, only to read their names.
        throw Fault("the enemies \"" + taken->second()->row().name + "\" and \"" + make()->row().name +
                    "\" are both given the number " + std::to_string(index));
    }
    enemies.emplace(index, std::move(make));
}

// Makes every enemy to read its row, so the result reflects `global` as it is at the call. Within
// an area the numbers come out ascending.
Roamers EnemyTable::roamers() const {
    Roamers found;
    for (const auto& [index, make] : enemies) {
        const EnemyRow row = make()->row();
        if (row.roams) found.ofArea[row.area].push_back(index);
    }
    return found;
}

// Expects the name to begin with "* ", which is cut off and put back in front: "* Pondrel" with
// attack 5 and defence 0 gives "* PONDREL 5 ATK 0 DEF".
std::string checkText(const EnemyRow& row, int attack, std::string_view attackMark) {
    std::string name = row.name.substr(std::string_view("* ").size());
    // toupper is undefined for negative values, which a plain char may hold, hence the cast.
    for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const std::string defence = row.checkedDefence.empty() ? std::to_string(row.defence) : row.checkedDefence;
    return "* " + name + ' ' + std::to_string(attack) + std::string(attackMark) + " ATK " + defence + " DEF\n" +
           row.check;
}

bool areaIsEmptied() {
    return (global.area == 1 ? global.area1monsters : global.area2monsters) <= 0;
}

} // namespace corvie
