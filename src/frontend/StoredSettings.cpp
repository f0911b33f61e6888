/*
 * Loads, limits and writes the saved settings, and reads the read-only settings file that comes
 * with the assets.
 */
#include "frontend/StoredSettings.h"

#include <algorithm>
#include <cctype>
#include <iostream>

#include "runtime/IniFile.h"
#include "runtime/World.h"
#include "state/GlobalState.h"

namespace corvie {

void loadSettings(World& world) {
    // The assignment below overwrites the whole Settings part of the global state, so the reset
    // count is carried across it.
    const int resets = global.reset;
    static_cast<Settings&>(global) = {.reset = resets};
    readSaveFile(world, SaveKeys::settings);
    global.mus = std::clamp(global.mus, 0.0, 1.0);
    global.snd = std::clamp(global.snd, 0.0, 1.0);
    global.musShow = std::clamp(global.musShow, 0, 100);
    global.sndShow = std::clamp(global.sndShow, 0, 100);
}

void loadResetCount(World& world) {
    readSaveFile(world, SaveKeys::resetCount);
    global.reset = std::max(global.reset, 0);
}

bool store(World& world, SaveKeys keys, bool report) {
    if (writeSaveFile(world, keys)) return true;
    if (report) std::cerr << "saveData.ini cannot be written: this change will not outlast the game\n";
    return false;
}

ShippedSettings::ShippedSettings(World& world) {
    const IniFile file(world.assets().path("settings.ini"));
    for (const unsigned char letter : file.text("Hidden", "keys").value_or("")) {
        // Other characters are skipped and case is ignored: 'c' gives Key::A + 2.
        if (std::isalpha(letter)) hiddenKeys.push_back(Key::A + (std::toupper(letter) - 'A'));
    }
    // It is all or nothing: three letters or five leave no hidden keys at all, so a reader finds
    // either none or exactly four.
    if (hiddenKeys.size() != 4) hiddenKeys.clear();
    for (std::size_t i = 0; i < passwords.size(); ++i) {
        const std::string section = "Password" + std::to_string(i + 1);
        passwords[i] = {file.text(section, "password").value_or(""), file.text(section, "link").value_or("")};
    }
}

} // namespace corvie
