#pragma once

#include <string>

#include "dialogue/Page.h"

namespace corvie {

/// A block as a developer finds it in `scenes/`: by the first line of its first words, which stay the same wherever
/// it moves in the order. Words made as the page opens are taken as they would be now.
std::string blockName(const Block& block);

} // namespace corvie
