#pragma once

#include "battle/BattleObject.h"

namespace corvie {

/// Eats the item under the battle's cursor, or says why it cannot be eaten, and is gone at once.
class objEatInFight final : public BattleObject {
    void create() override;
};

class ObjectTypes;

void registerBattleItems(ObjectTypes& types);

} // namespace corvie
