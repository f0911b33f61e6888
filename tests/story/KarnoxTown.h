#pragma once

#include "story/Playthrough.h"
#include "world/karnox/Diner.h"

/// Karnox Town, in order. On the Genocide route there is no Gorlath and no diner: go straight to the duel, or north.
namespace corvie::story {

using Theme = objGorlathAnswers::Theme;

/// From the west end of rmDTBegin to the diner's table, until the questions are hers to choose.
void sitDownWithGorlath(Playthrough& play);
/// Picks it from the list, and reads the answer if there is one.
void askGorlath(Playthrough& play, Theme theme);
/// All of the above, until he has left and she is free in rmDTSpindras.
void dineWithGorlath(Playthrough& play, const std::vector<Theme>& questions = {});
/// Into the shop, for the ware in that row, and out again.
void buyFromTheShop(Playthrough& play, int row);
/// Out to rmDTBegin, past the stranger the first time.
void leaveTheDiner(Playthrough& play);
/// From rmDTBegin, until the way into the duel has opened.
void walkToTheDuel(Playthrough& play);
/// From rmDTBegin into rmCredits.
void takeTheNorthRoad(Playthrough& play);

} // namespace corvie::story
