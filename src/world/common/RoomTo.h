#pragma once

#include "state/FloorPieces.h"

namespace corvie {

/// The exit marker: an unseen rectangle across a doorway.
class objRoomTo final : public ExitMarker {
    void create() override;
};

class ObjectTypes;

void registerRoomTo(ObjectTypes& types);

} // namespace corvie
