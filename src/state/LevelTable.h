#pragma once

namespace corvie {

constexpr int highestLevel = 20;

/// Sets `expn`, `hpMax`, `atk` and `def` by `lv`. At LV 1 the last three stay as a new game or a save has them.
void applyLevel();

} // namespace corvie
