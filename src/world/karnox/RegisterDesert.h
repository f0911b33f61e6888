#pragma once

namespace corvie {

class ObjectTypes;

/// The two skeletons, Karnox's backdrops and weather, and all that stands in the desert.
void registerDesert(ObjectTypes& types);

} // namespace corvie
