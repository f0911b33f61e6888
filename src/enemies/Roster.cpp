#include "enemies/Roster.h"

namespace corvie {

EnemyTable registerEnemies(ObjectTypes& types) {
    EnemyTable table;
    addNobody(types, table);
    addDummy(types, table);
    addPondrel(types, table);
    return table;
}

} // namespace corvie
