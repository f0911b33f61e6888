#pragma once

#include "story/Playthrough.h"

/// From the sentry station to the edge of town, in order.
namespace corvie::story {

/// From the end of Zolt's maze, past the hot dogs, to the boat in rmDUndergroundEntrance.
void walkToTheFerry(Playthrough& play, Answer hotDog = Answer::right);
/// Boards, and waits until the boat is in the shaft.
void boardTheBoat(Playthrough& play);
/// Boards and steers into every rock.
void wreckTheBoat(Playthrough& play);
/// Boards and steers round the rocks, until she stands in rmDUToxinfall.
void rideTheFalls(Playthrough& play);
/// From rmDUToxinfall: pulls the lever, climbs to the top of the falls, and comes back the same way.
void openTheBackWay(Playthrough& play);
/// From rmDUToxinfall, between the falling rocks and past the two heads, into rmDUFritlow.
void crossTheCaves(Playthrough& play);
/// The third Grittle, and the clerk if he is there.
void visitFritlow(Playthrough& play, Answer donut = Answer::right);
/// Into rmDUZoltPuzzle, and on her feet until the machine has broken down and Zolt has left.
void outlastTheMachine(Playthrough& play);
/// A word with Gorlath, and on into rmDUEnd.
void leaveTheCaves(Playthrough& play);

} // namespace corvie::story
