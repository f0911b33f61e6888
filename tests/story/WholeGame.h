#pragma once

#include "story/Playthrough.h"

namespace corvie::story {

/// From the warning through the credits and back to the warning, by keys alone, as the route asks: sparing everyone,
/// killing a few, or hunting down all. On the way she saves, dies and reloads, and quits and continues.
void playTheWholeGame(Harness& game, Route route);

} // namespace corvie::story
