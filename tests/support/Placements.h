#pragma once

#include <string>
#include <utility>

#include "runtime/Room.h"

namespace corvie {

/// A thing of that type that covers the box, for a test room.
inline Placement rect(std::string type, const Box& box) {
    return {.type = std::move(type), .position = {box.left, box.top}, .area = Box{0, 0, box.width(), box.height()}};
}

/// A wall over the box.
inline Placement wall(const Box& box) {
    return rect("objSolid", box);
}

} // namespace corvie
