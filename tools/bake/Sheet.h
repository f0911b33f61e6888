#pragma once

#include <string>
#include <vector>

#include "bake/Image.h"

namespace bake {

/// A contact sheet of baked sprites and tilesets: every frame enlarged, its origin in cyan, its mask's box in magenta.
Image makeSheet(const Path& assets, const std::vector<std::string>& names);

} // namespace bake
