#pragma once

#include <array>

#include "battle/BattleObject.h"

namespace corvie {

/// How often each act of the grid has counted in this battle. With the console it shows the counts, and the numpad
/// raises them.
class objActsCount final : public BattleObject {
public:
    static constexpr int gridSize = 4;

    std::array<int, gridSize> count{}; ///< 0 is Check

private:
    void onKeys() override;
    void draw(Painter& painter) override;
};

class ObjectTypes;

void registerActsCount(ObjectTypes& types);

} // namespace corvie
