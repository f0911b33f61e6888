#pragma once

namespace corvie {

class ObjectTypes;

/// What stands in the ruins and is made of data alone: hotspots, and the ice.
void registerRuinsScenery(ObjectTypes& types);

} // namespace corvie
