#pragma once

namespace corvie {

class ObjectTypes;

/// The furniture of the king's house, and the hotspot round him at his stove.
void registerKingsHouse(ObjectTypes& types);

} // namespace corvie
