#pragma once

#include "story/Playthrough.h"

/// The middle of the first area, in order. Each stretch starts where the one before it ends.
namespace corvie::story {

/// From the top of rmRRHDarkRooms2 along the high street, to the square of rmRRHTown2.
void enterTheTown(Playthrough& play);
/// Optional: down to the lower town, into the tower and the shop, and back to the square.
void seeTheLowerTown(Playthrough& play);
/// Optional: fetches the Alley Key, fights Lankrig, and comes back to the square.
void visitTheGhost(Playthrough& play);
/// Over the pads to Brivel and its paper, and on into rmRRHWaterfall.
void crossTheSteamWorks(Playthrough& play);
/// Past the swarm and along the viaduct with Zib, to its east end, from where the way leads to rmRRHBorvalHome.
void walkWithZib(Playthrough& play);

} // namespace corvie::story
