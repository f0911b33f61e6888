#pragma once

#include <optional>

#include "runtime/Instance.h"

namespace corvie {

/// Which keys of "saveData.ini" are read or written. Every other key is left as it is.
enum class SaveKeys {
    save,       ///< everything that Save writes
    game,       ///< the same without `reset`: what Return writes
    trueReset,  ///< what a True Reset wipes
    loader,     ///< what Continue reads
    summary,    ///< what the main menu reads
    settings,   ///< the six of the settings screen
    resetCount, ///< `reset` alone
    saveFlag,   ///< `hasSave` alone
};

/// Writes those variables of `global`, and the current room where it is among the keys. False if the file could not be
/// written; the old one then stands.
[[nodiscard]] bool writeSaveFile(World& world, SaveKeys keys);

/// Reads those keys into `global`. One that is missing leaves its variable as it is. So does one that cannot be right,
/// after a line on standard error and a copy of the file to "saveData.ini.damaged".
/// Returns the saved room's number, where that is among the keys and in the file.
std::optional<int> readSaveFile(World& world, SaveKeys keys);

/// Making one puts the saved game back and enters its room. Without one, it starts a new game under the same name.
/// It stays for a frame, to see that a damaged file has not put her in a wall.
class objLoad final : public Instance {
    enum Timer { settle }; ///< the loaded room has been drawn once

    void create() override;
    void onTimer(int timer) override;
    void settleHer();
};

class ObjectTypes;

void registerSaveFile(ObjectTypes& types);

} // namespace corvie
