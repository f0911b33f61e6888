#pragma once

namespace corvie {

class World;

/// Makes a bare world into Corvie: every object type, and the tables that the lower folders are handed.
void setUpGame(World& world);

} // namespace corvie
