#pragma once

#include <string>
#include <vector>

#include "drive/Harness.h"

namespace corvie {

/// Every place at which the heroine can enter the room on foot. None for a room in which she does not walk.
std::vector<Point> spawnPoints(const Room& room);

/// What is wrong with a room's layout, one line a fault, by her real mask and her real way of moving:
/// - it has a player, a menu and a music control;
/// - each spawn point is free floor, clear of markers;
/// - each marker leads to one room, and each of the room's exits can be taken from each spawn point;
/// - she cannot walk out of the room, and no pad lands her in a wall or where she cannot leave;
/// - she can get to each interactable, and wherever she faces it, its scene answers, one block alone, and no other
///   thing's does.
/// Walls that the story lowers count as lowered. It leaves the game in whatever state it last tried.
std::vector<std::string> checkRoom(Harness& game, const Room& room);

} // namespace corvie
