/*
 * Walks the middle of the first area as a chain of stretches, each a fixed list of rooms to pass
 * and things to use. Nothing here places her: a stretch relies on her standing where the one
 * before it ended. The two optional ones, seeTheLowerTown and visitTheGhost, return to rmRRHTown2
 * and so can be left out. The route in global decides who is spoken to.
 */
#include "story/OldTown.h"

namespace corvie::story {

void enterTheTown(Playthrough& play) {
    play.goThrough({"rmRRHTown"});
    if (!global.genocide()) play.use("objEyvoNPC");
    play.use("objStall");
    play.goThrough({"rmRRHTown2"});
    if (global.genocide()) return;
    // Several objPondrelNPC stand in this square, and the point tells which one is meant.
    play.use("objPondrelNPC", {}, Point{200, 250});
    play.use("objPondrelNPC", {}, Point{760, 250});
}

void seeTheLowerTown(Playthrough& play) {
    play.goThrough({"rmRRHTown3"});
    play.use("objLumibugNPC");
    play.use("objJellopodNPC");
    play.goThrough({"rmRRHAstroTower"});
    play.use("objTelescope");
    play.use("objStarPoster");
    play.goThrough({"rmRRHTown3", "rmRRHBoxOfWonders"});
    play.use("objBox", {Answer::right});
    play.goThrough({"rmRRHTown3", "rmRRHTown2"});
}

void visitTheGhost(Playthrough& play) {
    // On Genocide nobody offers the key: it lies in the square, and only until she leaves.
    play.use("objPondrelNPC", global.genocide() ? std::vector<Answer>{} : std::vector{Answer::left}, Point{980, 250});
    play.use("objAlleyDoor");
    play.goThrough({"rmRRHLankrig"});
    // The ghost and its battle lie on this walk, so the alley beyond can be entered only once both
    // are over.
    play.walkTo({1520, 320});
    play.goThrough({"rmRRHAlleyway", "rmRRHTown2"});
}

void crossTheSteamWorks(Playthrough& play) {
    play.goThrough({"rmRRHIlvetKnowledge", "rmRRHIlvetPuzzle", "rmRRHBrivel"});
    play.use("objBrivelNPC");
    play.goThrough({"rmRRHIlvetPuzzle", "rmRRHWaterfall"});
}

void walkWithZib(Playthrough& play) {
    play.walkTo({380, 360});
    play.use("objBloodPuddle");
    play.goThrough({"rmRRHDownPath", "rmRRHZibTalk"});
    play.walkTo({2400, 320});
}

} // namespace corvie::story
