/*
 * Gives the fields of `global` a text form, so that they can be read and set by name. A table,
 * built on first request and shared from then on, pairs each name with the address of its live
 * field. An entry's `text` and `assign` visit that typed pointer, which picks the matching
 * `toText` or `fromText` overload, so an assignment writes straight into `global`.
 */
#include "state/Variables.h"

#include <algorithm>
#include <cmath>

#include "runtime/Numbers.h"

namespace corvie {
namespace {

// A name's place is its enumerator's value in both directions: `toText` indexes with the value,
// and `fromText` casts the index back, so "Genocide" reads as 2. Reordering a list without its
// enum would change what a text means.
constexpr std::array<std::string_view, 3> routeNames = {"Pacifist", "Neutral", "Genocide"};
// Facings are matched as names too, not parsed as numbers: "2" is accepted, "02" and "2.0" are
// not.
constexpr std::array<std::string_view, 4> facingNames = {"0", "1", "2", "3"};
constexpr std::array<std::string_view, 5> itemUseNames = {"Eat", "Check", "Equip", "Equip2", "Reuse"};

constexpr const auto& namesOf(Route /*unused*/) {
    return routeNames;
}
constexpr const auto& namesOf(Facing /*unused*/) {
    return facingNames;
}
constexpr const auto& namesOf(ItemUse /*unused*/) {
    return itemUseNames;
}

/// Far enough from the limits of an int that the game's sums cannot overflow.
constexpr double largestNumber = 1e8;

// An enum that reaches this template needs a `namesOf` overload. `StoryEvent` has none and is
// served by the plain overload below, which wins over a template on an equal match.
template <class T>
std::string toText(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return std::string(namesOf(value)[static_cast<std::size_t>(value)]);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return formatNumber(value);
    } else {
        return value;
    }
}

template <class T>
bool fromText(T& value, std::string_view text) {
    if constexpr (std::is_enum_v<T>) {
        const auto& names = namesOf(value);
        const auto found = std::ranges::find(names, text);
        if (found == names.end()) return false;
        value = static_cast<T>(found - names.begin());
    } else if constexpr (std::is_arithmetic_v<T>) {
        const auto number = parseNumber(text);
        // The range test must come before the casts, since converting a double that an int cannot
        // hold is undefined. The cast then refuses whatever would lose something: 2.5 becomes 2
        // and differs, and a bool takes only 0 and 1, because 2 becomes true, which compares as 1.
        if (!number || std::abs(*number) > largestNumber || static_cast<T>(*number) != *number) return false;
        value = static_cast<T>(*number);
    } else {
        value = text;
    }
    return true;
}

// The story's step is kept as its number, and only a step of the story is one.
std::string toText(StoryEvent event) {
    return storyEventText(event);
}

// Parses into a local int first, so a refused number leaves `event` alone. Fractions and oversized
// numbers fail in the template; numbers before the first step or after the last fail here, ahead
// of the cast.
bool fromText(StoryEvent& event, std::string_view text) {
    int number = 0;
    if (!fromText(number, text)) return false;
    if (number < static_cast<int>(firstStoryEvent) || number > static_cast<int>(lastStoryEvent)) return false;
    event = static_cast<StoryEvent>(number);
    return true;
}

/// `item` becomes "item1", "item2", ...
template <class Run>
void addNumbered(std::vector<Variable>& table, const std::string& name, Run& run) {
    // The entry keeps the element's address, so a run must not move its elements once the table
    // exists. Index 0 gets the suffix 1.
    for (std::size_t i = 0; i < run.size(); ++i) table.push_back({name + std::to_string(i + 1), &run[i]});
}

std::vector<Variable> makeTable() {
    std::vector<Variable> table = {
        {"name", &global.name},
        {"lv", &global.lv},
        {"hp", &global.hp},
        {"hpMax", &global.hpMax},
        {"atk", &global.atk},
        {"def", &global.def},
        {"atkb", &global.atkb},
        {"defb", &global.defb},
        {"weapon", &global.weapon},
        {"armor", &global.armor},
        {"g", &global.g},
        {"expp", &global.expp},
        {"expn", &global.expn},
        {"kills", &global.kills},
        {"fx", &global.fx},
        {"fy", &global.fy},
        {"dir", &global.dir},
        {"sec", &global.sec},
        {"mins", &global.mins},
        {"grindTimer", &global.grindTimer},
        {"enemyIndex", &global.enemyIndex},
        {"savepoint", &global.savepoint},
        {"place", &global.place},
        {"event", &global.event},
        {"route", &global.route},
        {"area", &global.area},
        {"area1monsters", &global.area1monsters},
        {"area2monsters", &global.area2monsters},
        {"gameBeaten", &global.gameBeaten},
        {"secretPillar", &global.secretPillar},
        {"deadDummy", &global.deadDummy},
        {"spookyWas", &global.spookyWas},
        {"candy", &global.candy},
        {"pondrelState", &global.pondrelState},
        {"lankrigState", &global.lankrigState},
        {"brivelState", &global.brivelState},
        {"borvalKey", &global.borvalKey},
        {"basementKey", &global.basementKey},
        {"gotChocolate", &global.gotChocolate},
        {"borvalAlive", &global.borvalAlive},
        {"gotCarrot", &global.gotCarrot},
        {"sandmanLevel", &global.sandmanLevel},
        {"houndelAlive", &global.houndelAlive},
        {"karnoxLever", &global.karnoxLever},
        {"fritState", &global.fritState},
        {"spindraState", &global.spindraState},
        {"carrotSold", &global.carrotSold},
        {"caddowDState", &global.caddowDState},
        {"talkOption", &global.talkOption},
        {"zibSpeak", &global.zibSpeak},
        {"zibSpeakMax", &global.zibSpeakMax},
        {"shouldCheck", &global.shouldCheck},
        {"MAGIC", &global.MAGIC},
        {"doInMenu", &global.doInMenu},
        {"soulSpeed", &global.soulSpeed},
        {"dmgshow", &global.dmgshow},
        {"armor_event", &global.armor_event},
        {"nomorecactus", &global.nomorecactus},
        {"mus", &global.mus},
        {"snd", &global.snd},
        {"musShow", &global.musShow},
        {"sndShow", &global.sndShow},
        {"flavor", &global.flavor},
        {"clothes", &global.clothes},
        {"lang", &global.lang},
        {"reset", &global.reset},
        {"hasSave", &global.hasSave},
        {"currentPassword", &global.currentPassword},
    };
    addNumbered(table, "item", global.item);
    addNumbered(table, "itemC", global.itemC);
    addNumbered(table, "gotGrittle", global.gotGrittle);
    return table;
}

} // namespace

std::string Variable::text() const {
    return std::visit([](const auto* variable) { return toText(*variable); }, value);
}

// Const because the entry itself stays the same and only the field it points to changes. Each
// `fromText` writes after its last check, which keeps a refused text from changing anything.
bool Variable::assign(std::string_view text) const {
    return std::visit([&](auto* variable) { return fromText(*variable, text); }, value);
}

const std::vector<Variable>& variables() {
    static const std::vector<Variable> table = makeTable();
    return table;
}

const Variable* findVariable(std::string_view name) {
    if (name == "savefile") name = "hasSave"; // the one variable whose save key is not its name
    const auto found = std::ranges::find(variables(), name, &Variable::name);
    return found == variables().end() ? nullptr : &*found;
}

std::string storyEventText(StoryEvent event) {
    return std::to_string(static_cast<int>(event));
}

// The view refers to a literal, so it stays valid. `route` becomes an index as it is and must be
// one of the three.
std::string_view routeName(Route route) {
    return routeNames[static_cast<std::size_t>(route)];
}

} // namespace corvie
