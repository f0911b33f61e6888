#pragma once

#include "dialogue/Page.h"

namespace corvie {

/// Every block of the game, in the order in which the director tries them.
Script wholeScript();

} // namespace corvie
