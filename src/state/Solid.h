#pragma once

#include "runtime/Instance.h"

namespace corvie {

/// A wall: an unseen rectangle of the room.
class objSolid final : public Instance {};

class ObjectTypes;

void registerSolid(ObjectTypes& types);

} // namespace corvie
