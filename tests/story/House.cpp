/*
 * Takes the player from the king's house to the title card, one stretch per function. Searching
 * and fleeing are fixed routes, while the meeting with the king is driven by hand because it must
 * stop before his battle is fought. What is read there is added to the playthrough's transcript,
 * where the tests look for it.
 */
#include "story/House.h"

#include "runtime/Fault.h"
#include "state/Encounters.h"
#include "world/ruins/Confrontation.h"

namespace corvie::story {

void searchTheHouse(Playthrough& play) {
    play.goThrough({"rmRRHBorvalHome", "rmRRHAHMainRoom"});
    // Tried before the search and again at the end of it, so both the refusal and the way down are
    // played.
    play.use("objBasementDoor");
    play.goThrough({"rmRRHAHKitchen"});
    play.use("objBorvalInteract");
    play.use("objFridgeInteract");
    play.goThrough({"rmRRHAHMainRoom", "rmRRHAHLivingRoom"});
    // objBorvalRoom is tried on both sides of the chair, first without and then with what the
    // chair gives.
    for (const char* thing : {"objYourRoom", "objBorvalRoom", "objBorvalChair", "objBorvalRoom"}) play.use(thing);
    for (const char* thing : {"objBorvalDiary", "objClosedSoul", "objBorvalBed"}) play.use(thing);
    play.goThrough({"rmRRHAHLivingRoom", "rmRRHAHMainRoom"});
    play.use("objBasementDoor");
}

void fleeThroughTheBasement(Playthrough& play) {
    play.goThrough({"rmRRHBMHallway", "rmRRHBMMaze", "rmRRHBMBorval"});
}

void provokeTheKing(Playthrough& play, int answer) {
    Harness& game = play.game;
    play.walkTo({320, 400});
    game.holdFor(Key::Up, 8);
    play.transcript += readOn(game);
    if (global.genocide()) {
        if (!game.waitUntil([&] { return game.world.exists<objChoosingDestiny>(); })) throw Fault("he never asks why");
        game.wait(1);
        // The choice starts at the leftmost answer, so 0 confirms at once and 2 presses Right
        // twice.
        for (int moves = 0; moves < answer; ++moves) game.press(Key::Right);
        game.press(Key::Z);
        play.transcript += readOn(game);
    }
    // Returns as the battle is about to begin, which leaves the fight to the next stretch and lets
    // a test look at the state in between.
    if (!game.waitUntil([&] { return game.world.exists<objToFight>(); })) throw Fault("the king never attacks");
}

void leaveTheRuins(Playthrough& play) {
    play.goThrough({"rmRRHLast", "rmTitleCard"});
}

} // namespace corvie::story
