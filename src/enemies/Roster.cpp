/*
 * Builds the enemy table by passing one table and one type registry through the add functions in
 * turn; the last call takes the registry alone and leaves the table untouched.
 */
#include "enemies/Roster.h"

namespace corvie {

EnemyTable registerEnemies(ObjectTypes& types) {
    EnemyTable table;
    addNobody(types, table);
    addDummy(types, table);
    addPondrel(types, table);
    addLumibug(types, table);
    addEyvo(types, table);
    addJellopod(types, table);
    addCrevik(types, table);
    addLankrig(types, table);
    addBorval(types, table);
    addPellu(types, table);
    addGlaciowing(types, table);
    addHoundel(types, table);
    addDuel(types, table);
    addKarmaFight(types, table);
    addVanticFight(types);
    return table;
}

} // namespace corvie
