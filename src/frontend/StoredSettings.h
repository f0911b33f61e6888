#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/Keyboard.h"
#include "state/SaveFile.h"

namespace corvie {

/// Gives the player's settings their defaults, then whatever the save file holds, within their ranges.
void loadSettings(World& world);

/// Reads the count of the main menu's Resets from the save file, at least 0.
void loadResetCount(World& world);

/// Writes those keys of the save file. False, after a line on standard error if `report` is set, when that fails.
bool store(World& world, SaveKeys keys, bool report = true);

/// What assets/settings.ini holds.
struct ShippedSettings {
    struct Password {
        std::string word;
        std::string link;
    };

    explicit ShippedSettings(World& world);

    std::vector<Key> hiddenKeys; ///< empty unless the file gives four letters
    std::array<Password, 2> passwords;
};

} // namespace corvie
