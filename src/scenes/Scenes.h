#pragma once

#include "dialogue/Page.h"

/// The stretches of the story, each in the file of its name. game/SceneOrder.cpp puts them in order.
namespace corvie::scenes {

/// Save points and storage boxes.
Script saveAndStorage();
/// The props and bystanders of the Re-ruined Home.
Script ruinsProps();
/// The props and bystanders of its town.
Script townProps();
/// The muskrat at the waterfall.
Script theSwarm();
/// The props of the king's house.
Script houseProps();
/// What stands about in the desert.
Script desertProps();
/// The props, bystanders and shopkeepers of Karnox.
Script karnoxProps();
/// The burger clerk by the toxic lake.
Script fritlowsHoliday();
/// Zib bites, and the king comes to the rescue.
Script meetingZib();
/// The king leads her through the ruins.
Script kingsGuidance();
/// He takes her into his house, and misses her.
Script kingsWelcome();
/// The basement maze and the king's room.
Script kingsBasement();
/// Zib's walk along the viaduct.
Script zibsWalk();
/// Zib in the basement hallway and in the last room of the ruins.
Script zibsVerdict();
/// The ghost in the alley.
Script lankrigsAlley();
/// Gorlath, from the dark hallway to his tip at the crossroads.
Script meetingGorlath();
/// Gorlath's sentry station and his hot dogs.
Script sentryStation();
/// Gorlath in town, and at the diner's table.
Script gorlathInTown();
/// What she may ask him there.
Script dinerQuestions();
/// Zolt arrives, and holds his quiz.
Script meetingZolt();
/// Zolt's maze.
Script zoltsMaze();
/// Zolt's trap machine.
Script zoltsTraps();
/// The costume, the duel room and the king's son.
Script costumeAndDuel();

} // namespace corvie::scenes
