#pragma once

namespace corvie {

class ObjectTypes;

/// Karnox Town, its diner and the duelling ground.
void registerKarnoxTown(ObjectTypes& types);

} // namespace corvie
