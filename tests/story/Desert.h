#pragma once

#include "story/Playthrough.h"

/// The desert, in order. Nobody is asked anything on the Genocide route, and there the answers go unused.
namespace corvie::story {

constexpr Answer hugHim = Answer::left;
constexpr Answer doNotHug = Answer::right;

/// From rmDIntro through the ambush in the hallway, into rmDSavePoint.
void meetTheBrothers(Playthrough& play, Answer hug);
/// From rmDSavePoint down to the cactus in the sun hat, and back.
void visitTheCliffside(Playthrough& play);
/// On into rmDSecondMeet, for its Grittle and the quiz.
void sitTheQuiz(Playthrough& play, std::vector<Answer> answers = {Answer::right, Answer::left, Answer::left});
/// Past Houndel and his battle, to Gorlath's advice in rmDThreeWays.
void passTheGuard(Playthrough& play);
/// From rmDThreeWays and back: the second Grittle, and the carrot if she has it and he is ready for it.
void visitTheSandman(Playthrough& play);
/// Through the storm, into rmDGeyserPuzzle.
void crossTheGeysers(Playthrough& play);
/// Zolt's maze, without a scratch. It leaves her at the far end, with the way to rmDGorlStation open.
void solveTheMaze(Playthrough& play);

} // namespace corvie::story
