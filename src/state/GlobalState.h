#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/EnemyIndex.h"
#include "state/StoryEvent.h"

namespace corvie {

enum class Route { pacifist, neutral, genocide };
/// The numbers are those in the names of the heroine's sprites.
enum class Facing { down = 0, right = 1, left = 2, up = 3 };
/// The direction that one faces, as an angle: 0 is right, 90 up.
constexpr double angleOf(Facing facing) {
    constexpr double byFacing[] = {270, 0, 180, 90};
    return byFacing[static_cast<int>(facing)];
}
/// What using an item from the menu does.
enum class ItemUse { eat, check, equipWeapon, equipArmour, reuse };

/// What an empty item slot holds, and `armor` when none is worn.
constexpr std::string_view noItem = "None";

/// Everything that any new game starts afresh, at the values that it starts with.
struct Progress {
    int lv = 1;
    int hp = 20;
    int hpMax = 20;
    int atk = 10;
    int def = 10;
    int atkb = 0; ///< the weapon's bonus
    int defb = 0; ///< the armour's bonus
    std::string weapon = "Stick";
    std::string armor{noItem};
    int g = 0;     ///< gold
    int expp = 0;  ///< experience gathered
    int expn = 10; ///< experience needed for the next level
    int kills = 0;

    /// The Inventory and the StorageBox. Filled slots stay in front.
    std::array<std::string, 8> item{"Chocolate", "None", "None", "None", "None", "None", "None", "None"};
    std::array<std::string, 10> itemC{"Spider Donut", "None", "None", "None", "None",
                                      "None",         "None", "None", "None", "None"};

    double fx = 300; ///< where the next player appears
    double fy = 181;
    Facing dir = Facing::down;
    int sec = 0;
    int mins = 0;
    double grindTimer = 0; ///< rises towards the next random battle
    int enemyIndex = enemy::pondrel;
    int savepoint = 0;
    std::string place = "Re-ruined Home - Tree";

    StoryEvent event = StoryEvent::asleep; ///< how far the story has come
    Route route = Route::pacifist;
    int area = 1;
    int area1monsters = 15; ///< still alive
    int area2monsters = 13;
    bool gameBeaten = false;

    bool secretPillar = true; ///< the purse is still behind it
    bool deadDummy = false;
    bool spookyWas = false; ///< the October dance was seen
    bool candy = true;      ///< the dish still gives
    int pondrelState = 0;
    int lankrigState = 0;     ///< 0 unmet, 1 spared, 2 beaten
    bool brivelState = false; ///< the flower has handed over the Weird Paper
    bool borvalKey = false;
    bool basementKey = false;
    bool gotChocolate = false;
    bool borvalAlive = true;
    std::array<bool, 3> gotGrittle{};
    bool gotCarrot = false;
    int sandmanLevel = 0;
    bool houndelAlive = true;
    bool karnoxLever = false;
    int fritState = 0;
    bool spindraState = false; ///< the baker's first talk is over
    bool carrotSold = false;
    int caddowDState = 0;

    bool talkOption = false; ///< the menu offers a talk with the companion
    int zibSpeak = 0;
    int zibSpeakMax = 0;
    bool shouldCheck = false; ///< a topic is unread

    bool MAGIC = false; ///< battles have five buttons
    ItemUse doInMenu = ItemUse::eat;
    double soulSpeed = 4;
    std::int64_t dmgshow = 1; ///< the console hits for more than an int holds
};

/// What a Reset keeps and a True Reset does not.
struct Keepsakes {
    std::string name;
    std::string armor_event = "False"; ///< the pose in which armour is drawn on the heroine's double
    bool nomorecactus = false;
};

/// What belongs to the front end; no new game touches it.
struct Settings {
    double mus = 1;
    double snd = 1;
    int musShow = 100;
    int sndShow = 100;
    bool flavor = false;  ///< "Flavory VFX": speakers and enemies in colour
    bool clothes = false; ///< "Decorate vines"
    int lang = 0;
    int reset = 0;
    bool hasSave = false;
    std::string currentPassword;
};

struct GlobalState : Progress, Keepsakes, Settings {
    bool genocide() const { return route == Route::genocide; }

    void resetProgress() { static_cast<Progress&>(*this) = {}; }
    void resetKeepsakes() { static_cast<Keepsakes&>(*this) = {}; }
};

/// The game's only mutable global.
extern GlobalState global;

} // namespace corvie
