/*
 * Keeps the player's TP and counts down the turns that each spell stays in force, with costs and
 * durations read from one constant table. cast() subtracts the cost unchecked, so canAfford() has
 * to be asked first, and endTurn() has to be called once a turn for spells to run out.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace corvie {

enum class Spell { pacify, confusion, fullHeal, defence };

struct SpellRow {
    std::string_view name;
    int cost;
    // Zero means the spell is never active(): casting Full Heal only takes TP here, and the
    // healing itself is up to the caller.
    int turns;
    std::string_view sound;
    std::string_view description;
};

/// In the order of `Spell`.
constexpr std::array<SpellRow, 4> spellTable{{
    {"Pacify", 20, 3, "sndPacifySpell", "PACIFY\nDowns your enemy\nattack speed.\nStay for 3 turns."},
    {"Confusion", 40, 2, "sndConfusionSpell", "CONFUSION\nReverses your\nenemy accuracy.\nStay for 3 turns."},
    {"Full Heal", 80, 0, "sndFullHealSpell", "FULL HEAL\nYour HP will\nbe maxed out."},
    {"Defence", 50, 2, "sndBink", "DEFENCE\nMakes you undying\nfor 2 turns."},
}};

/// TP and the spells in force. Only the five-button bar shows them, and lets the player cast.
class Magic {
public:
    static constexpr int maximumTp = 100;

    int tp() const { return tp_; }
    void gain(int points) { tp_ = std::min(tp_ + points, maximumTp); }

    bool canAfford(Spell spell) const { return tp_ >= spellTable[index(spell)].cost; }
    void cast(Spell spell) {
        // Casting again sets the count back to the table's value instead of adding to it.
        tp_ -= spellTable[index(spell)].cost;
        turnsLeft_[index(spell)] = spellTable[index(spell)].turns;
    }
    int turnsLeft(Spell spell) const { return turnsLeft_[index(spell)]; }
    bool active(Spell spell) const { return turnsLeft(spell) > 0; }
    void endTurn() {
        for (int& turns : turnsLeft_) turns = std::max(turns - 1, 0);
    }

private:
    static constexpr std::size_t index(Spell spell) { return static_cast<std::size_t>(spell); }

    int tp_ = 0;
    std::array<int, spellTable.size()> turnsLeft_{};
};

} // namespace corvie
