#pragma once

#include "story/Playthrough.h"

/// The end of the first area, in order. Each stretch starts where the one before it ends.
namespace corvie::story {

/// From the viaduct's east end into the king's house, through every room of it, to both keys and the cellar stairs.
void searchTheHouse(Playthrough& play);
/// Past Zib and through the maze, to the south end of the king's room.
void fleeThroughTheBasement(Playthrough& play);
/// Walks up to him and hears him out, until the way into his battle begins. If he asks why, she gives that answer,
/// counted from the left.
void provokeTheKing(Playthrough& play, int answer = 0);
/// Fights him by the playthrough's tactics, hears Zib's verdict, and walks into the light until the title card is up.
void leaveTheRuins(Playthrough& play);

} // namespace corvie::story
