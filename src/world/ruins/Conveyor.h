#pragma once

#include "state/FloorPieces.h"

namespace corvie {

/// A tile of belt. The one picture runs to the right, and is turned for the other three ways.
class objConveyor final : public Belt {
public:
    explicit objConveyor(Facing way) : Belt(way) { angle = angleOf(way); }
};

class ObjectTypes;

void registerConveyor(ObjectTypes& types);

} // namespace corvie
