#pragma once

#include <string>

#include "dialogue/Page.h"

// What a player does with the dialogue box, by keys alone. Each throws a Fault where a player would be stuck.

namespace corvie {

class Harness;

/// Waits for the box if it is not open yet, and turns its pages until it closes, shows a choice or waits for some
/// other object. Returns the words of the pages that it saw, each followed by a line break.
std::string readOn(Harness& game);

/// Reads on to the choice, and gives that answer.
void answer(Harness& game, Answer side);

} // namespace corvie
