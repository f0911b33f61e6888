#pragma once

namespace corvie {

class ObjectTypes;

/// What stands in the desert and the town and is made of data alone: hotspots, bystanders and props.
void registerKarnoxScenery(ObjectTypes& types);

} // namespace corvie
