#pragma once

#include "battle/Enemy.h"

namespace corvie {

/// Registers every enemy's object types, and returns who stands behind each index of state/EnemyIndex.h.
EnemyTable registerEnemies(ObjectTypes& types);

// Each enemy's file adds its row and its types.

void addNobody(ObjectTypes& types, EnemyTable& table);
void addDummy(ObjectTypes& types, EnemyTable& table);
void addPondrel(ObjectTypes& types, EnemyTable& table);
void addLumibug(ObjectTypes& types, EnemyTable& table);
void addEyvo(ObjectTypes& types, EnemyTable& table);
void addJellopod(ObjectTypes& types, EnemyTable& table);
void addCrevik(ObjectTypes& types, EnemyTable& table);
void addLankrig(ObjectTypes& types, EnemyTable& table);
void addBorval(ObjectTypes& types, EnemyTable& table);
void addPellu(ObjectTypes& types, EnemyTable& table);
void addGlaciowing(ObjectTypes& types, EnemyTable& table);
void addHoundel(ObjectTypes& types, EnemyTable& table);
void addDuel(ObjectTypes& types, EnemyTable& table);
void addKarmaFight(ObjectTypes& types, EnemyTable& table);

/// The opening of the second battle style, which has no row.
void addVanticFight(ObjectTypes& types);

} // namespace corvie
