#pragma once

#include "dialogue/Vocabulary.h"
#include "world/karnox/Gorlath.h"
#include "world/karnox/Zolt.h"

/// Stage directions for the two skeletons, shared by all their scenes.
namespace corvie::scenes {

/// That brother is in the room and the story stands at `event`.
Condition gorlathAt(StoryEvent event);
Condition zoltAt(StoryEvent event);
/// The same, with his `talk` at that value.
Condition gorlathAt(StoryEvent event, int talk);
Condition zoltAt(StoryEvent event, int talk);

Effect gorlathFaces(Facing facing);
Effect zoltFaces(Facing facing);
/// Strikes a pose, which he keeps until he is put at ease.
Effect gorlathPoses(std::string sprite, double frameSpeed = 0);
Effect zoltPoses(std::string sprite, double frameSpeed = 0.2);
Effect gorlathAtEase();
Effect zoltAtEase();
/// He strolls out of the room to the east.
Effect gorlathWalksOn(double speed);

/// Zolt's tune takes over from the area's, unless it already has.
void zoltTakesTheStage(Director& d);
void resumeAreaTheme(Director& d);
/// Zib will have something to say about this one.
void announceTopic(Director& d);

} // namespace corvie::scenes
