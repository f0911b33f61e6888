#pragma once

namespace corvie::enemy {

/// The values of `global.enemyIndex`: who the next battle is against. Saves and driver scripts hold them as numbers,
/// so a value once given stays. Each names a row of the enemy table (enemies/Roster).
enum Index : int {
    dummy = -2,
    nobody = -1, ///< the empty battle, which also stands in for any enemy who cannot come
    pondrel = 1,
    lumibug = 2,
    eyvo = 3,
    jellopod = 4,
    crevik = 5,
    lankrig = 6,
    borval = 7,
    pellu = 8,
    glaciowing = 9,
    houndel = 10,
    zolt = 12,      ///< the duel
    karmaZolt = 99, ///< nothing sets it; only a save can hold it
    /// The second style of battle reads the same value as its own first foe.
    diamel = pondrel,
};

} // namespace corvie::enemy
