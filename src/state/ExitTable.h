#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "runtime/Shape.h"

namespace corvie {

class World;

/// One way from one room to another.
struct Exit {
    std::string_view room;
    std::optional<Circle> circle; ///< has to touch the heroine
    std::string_view target;
    Point spawn;
    bool (*open)(World&) = nullptr; ///< any further test
};

std::span<const Exit> exitTable();
/// The exit that a fade-out in this room takes with the heroine there: the last that matches. Null if none does.
const Exit* findExit(World& world, const Shape& heroine);

} // namespace corvie
