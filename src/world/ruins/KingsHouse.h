#pragma once

namespace corvie {

class ObjectTypes;

/// The furniture of the king's house, and all that happens in his basement.
void registerKingsHouse(ObjectTypes& types);

} // namespace corvie
