#pragma once

namespace corvie {

class ObjectTypes;

/// The Old Town's hotspots, and the shallow water under its falls.
void registerOldTown(ObjectTypes& types);

} // namespace corvie
