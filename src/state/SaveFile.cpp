/*
 * Moves the game's variables between `global` and the save file, and restores a saved game through
 * objLoad. One table says which keys belong to which SaveKeys set; forEachKey() walks it for both
 * writing and reading, so the two cannot disagree about a key's section or variable. objLoad reads
 * the loader set, changes room, repairs level and health, and a moment later checks where the
 * player stands.
 */
#include "state/SaveFile.h"

#include <algorithm>
#include <iostream>
#include <span>

#include "runtime/IniFile.h"
#include "runtime/Numbers.h"
#include "runtime/ObjectTypes.h"
#include "runtime/World.h"
#include "state/Fades.h"
#include "state/FirstGlobals.h"
#include "state/Footing.h"
#include "state/LevelTable.h"
#include "state/MainChar.h"
#include "state/SavePoint.h"
#include "state/Variables.h"

namespace corvie {
namespace {

constexpr const char* fileName = "saveData.ini";

constexpr unsigned bit(SaveKeys keys) {
    // Gives each set its own bit, so that a group can belong to several: save is 1, game is 2 and
    // loader is 8, which makes `saved` 11.
    return 1U << static_cast<unsigned>(keys);
}

constexpr unsigned written = bit(SaveKeys::save) | bit(SaveKeys::game);
constexpr unsigned saved = written | bit(SaveKeys::loader);
constexpr unsigned wiped = bit(SaveKeys::trueReset);
constexpr unsigned summed = bit(SaveKeys::summary);

/// Keys of one section that belong to the same sets. Each but `room` is named after its variable.
struct KeyGroup {
    const char* section;
    unsigned sets;
    std::vector<const char*> keys;
};

const std::vector<KeyGroup>& keyTable() {
    // Built on the first call and kept, so the returned reference stays valid. A group's sets hold
    // for all its keys; a key that needs other sets goes in a group of its own, as `reset` does,
    // which the game set must not write.
    static const std::vector<KeyGroup> table = {
        {"Variables", saved | wiped, {"room", "enemyIndex"}},
        {"Variables",
         saved | wiped | summed,
         {"name", "lv", "hp", "hpMax", "g", "weapon", "armor", "atk", "def", "atkb", "defb", "expp"}},
        {"Variables", saved | wiped | summed, {"item1", "item2", "item3", "item4", "item5", "item6", "item7", "item8"}},
        {"Variables",
         saved | wiped | summed,
         {"itemC1", "itemC2", "itemC3", "itemC4", "itemC5", "itemC6", "itemC7", "itemC8", "itemC9", "itemC10"}},
        {"Variables", saved | wiped | summed, {"sec", "mins", "fx", "fy", "event", "area1monsters", "route"}},
        {"Variables", saved | summed, {"place", "area", "area2monsters", "kills"}},
        {"Variables", saved, {"grindTimer"}},
        {"Variables", bit(SaveKeys::save) | wiped | bit(SaveKeys::resetCount), {"reset"}},
        {"Variables", bit(SaveKeys::settings), {"mus", "snd", "musShow", "sndShow", "flavor", "clothes"}},
        {"Save", written | wiped | bit(SaveKeys::saveFlag), {"savefile"}},
        {"OW", saved | wiped | summed, {"secretPillar", "deadDummy"}},
        {"OW",
         saved | summed,
         {"pondrelState", "lankrigState", "brivelState", "basementKey", "gotChocolate", "borvalAlive"}},
        {"OW", saved, {"talkOption", "zibSpeak", "zibSpeakMax", "shouldCheck", "spookyWas", "candy", "borvalKey"}},
        {"OW", saved, {"gotGrittle1", "gotGrittle2", "gotGrittle3", "gotCarrot", "sandmanLevel", "houndelAlive"}},
        {"OW", saved, {"karnoxLever", "fritState", "spindraState", "carrotSold", "caddowDState"}},
        {"GameBeaten", saved | summed, {"gameBeaten"}},
    };
    return table;
}

/// Calls `visit(section, key, variable)` for each key of the set. `room` stands in for the key of that name.
template <class Visit>
void forEachKey(SaveKeys keys, int& room, Visit visit) {
    // The room is no variable of `global`, so this entry points at the caller's int: writing takes
    // the number from there, and reading leaves it there.
    const Variable roomVariable{"room", &room};
    for (const KeyGroup& group : keyTable()) {
        if ((group.sets & bit(keys)) == 0) continue;
        for (const char* key : group.keys) {
            // A key added to the table must also be known to findVariable(), whose result is
            // dereferenced at once.
            visit(group.section, key, key == roomVariable.name ? roomVariable : *findVariable(key));
        }
    }
}

/// Beyond what the variable's type can hold.
bool inRange(World& world, std::string_view key, const std::string& text) {
    // Text that is no number counts as -1, which fails all three limits below. Other keys are left
    // to the variable's own assign().
    const double number = parseNumber(text).value_or(-1);
    // Room numbers start at 0, so with 10 rooms 9 passes and 10 does not.
    if (key == "room") return number >= 0 && number < static_cast<double>(world.assets().roomOrder().size());
    if (key == "lv") return number >= 1 && number <= highestLevel;
    if (key == "hpMax") return number >= 1;
    return true;
}

void closeGaps(std::span<std::string> slots) {
    std::ranges::replace(slots, "", std::string(noItem));
    // Stable, so the items keep their order: noItem, A, noItem, B becomes A, B, noItem, noItem.
    // The menu relies on this when it looks at slot 0 alone.
    std::stable_partition(slots.begin(), slots.end(), [](const std::string& item) { return item != noItem; });
}

} // namespace

bool writeSaveFile(World& world, SaveKeys keys) {
    IniFile file(world.host().savePath(fileName));
    int room = world.roomNumber();
    forEachKey(keys, room, [&](const char* section, const char* key, const Variable& variable) {
        const std::string text = variable.text();
        // A string variable is written as text even when it looks like a number, so a name of 007
        // does not turn into 7.
        const auto number = std::holds_alternative<std::string*>(variable.value) ? std::nullopt : parseNumber(text);
        if (number) {
            file.setNumber(section, key, *number);
        } else {
            file.setText(section, key, text);
        }
    });
    return file.save();
}

std::optional<int> readSaveFile(World& world, SaveKeys keys) {
    const IniFile file(world.host().savePath(fileName));
    // Stays -1 when the set has no room key, or when the file's room is missing or refused; the
    // caller then gets nullopt.
    int room = -1;
    bool copied = false;
    forEachKey(keys, room, [&](const char* section, const char* key, const Variable& variable) {
        const auto text = file.text(section, key);
        // The range is checked first, so a value that fails it never reaches assign().
        if (!text || (inRange(world, key, *text) && variable.assign(*text))) return;
        // Once a copy has been made, further bad values in the same read make no other.
        copied = copied || file.keepDamagedCopy();
        std::cerr << fileName << ": the value of " << key << " cannot be right, and is ignored\n";
    });
    closeGaps(global.item);
    closeGaps(global.itemC);
    return room >= 0 ? std::optional(room) : std::nullopt;
}

void objLoad::create() {
    audio().stop("musDetermination");
    world().make<objRoomIntro>(viewCentre());
    if (const auto room = readSaveFile(world(), SaveKeys::loader)) {
        world().goToRoomNumber(*room);
    } else {
        world().make<objFirstGlobalsNoName>(position());
        world().goToRoom("rmRRHBegin");
    }
    applyLevel();
    // Follows the reading and applyLevel(), so that it fills up from the hpMax they leave.
    if (global.hp <= 0) global.hp = global.hpMax;
    setTimer(settle, 1);
}

void objLoad::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case settle: settleHer(); break;
    }
}

void objLoad::settleHer() {
    // Comes first so that every early return below still ends this object.
    destroy();
    auto* player = world().first<objMainChar>();
    if (!player) return;
    const bool whereSheSaved = world().overlapping<objSavePoint>(Circle{player->position(), objSavePoint::reach});
    // A free spot is not enough by itself: a wrong position may be free and yet lie far from where
    // she could have saved. Only a free one within reach of a save point is kept; otherwise she is
    // checked against the room's entrance.
    if (whereSheSaved && player->placeFree(player->position())) return;
    if (const auto entrance = firstEntrance(*player)) keepWithinWalk(*player, *entrance);
}

void registerSaveFile(ObjectTypes& types) {
    // Persistent, so that it outlasts the change of room made in create() and its timer can still
    // call settleHer().
    types.add<objLoad>("objLoad", {.persistent = true});
}

} // namespace corvie
