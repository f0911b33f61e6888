#pragma once

#include "story/Playthrough.h"

/// The first stretch of the story, in order.
namespace corvie::story {

/// From waking in rmRRHBegin, through the bite and the rescue, to the door of rmRRHEntrance.
void wakeAndMeetZib(Playthrough& play);
/// On behind the king, until he has shown her the dummy.
void followTheKing(Playthrough& play);
/// The dummy's battle and the throw over the spikes, into rmRRHSavePoint2.
void passTheKingsLessons(Playthrough& play);
/// Over the belts and the ice to the top of rmRRHDarkRooms2, from where the way leads to rmRRHTown.
/// She fetches the candy, and in October she visits the kids.
void crossTheDarkRooms(Playthrough& play);

} // namespace corvie::story
