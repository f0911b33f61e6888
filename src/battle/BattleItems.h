#pragma once

#include <string>

namespace corvie {

class Audio;

/// What the box says when the item is chosen in a battle.
std::string battleTextOf(const std::string& itemName);
/// Eats the item in that slot, if it can be eaten, and returns what it heals. Anything else stays where it is.
int useInBattle(Audio& audio, int slot);

} // namespace corvie
