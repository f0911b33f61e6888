/*
 * Drives the player through the caves in stretches that a story test calls one after another, each
 * starting where the last one left her. Fixed routes go through Playthrough, while the boat ride
 * and the machine are played frame by frame from what the world holds at that moment. A wait that
 * runs out becomes a Fault, so a stretch that gets stuck fails there and not in a later one.
 */
#include "story/Caves.h"

#include <algorithm>

#include "runtime/Fault.h"
#include "world/karnox/Boat.h"
#include "world/karnox/TrapMachine.h"

namespace corvie::story {
namespace {

/// The gap in each row of falling rocks, and where to change sides between them.
constexpr Point betweenTheRocks[] = {{370, 296},  {490, 296},  {490, 190},  {630, 190},  {630, 296},  {790, 296},
                                     {790, 190},  {1130, 190}, {1190, 296}, {1310, 296}, {1310, 190}, {1430, 190},
                                     {1430, 296}, {1530, 296}, {1530, 190}, {1640, 190}};

/// Keeps to whichever side of the lane the next rock leaves open.
void steer(Harness& game, const objBoat& boat) {
    // A rock counts until its bottom edge is level with the boat or above it; the first one left
    // in the world's order decides the side. With none left one frame still has to pass, or the
    // caller's loop would spin without the game moving on.
    const auto rocks = game.world.all<objSpikeyFront>();
    const auto next = std::ranges::find_if(rocks, [&](auto* rock) { return rock->shape().bounds().bottom > boat.y; });
    if (next == rocks.end()) return game.wait(1);
    game.holdFor((*next)->shape().bounds().centre().x > 320 ? Key::Left : Key::Right, 1);
}

/// Laps of the pit: lasers spare whoever moves, and bones rise where she was.
void runALap(Harness& game) {
    // Equal counts each way bring her back to where the lap began, so laps can be repeated without
    // drifting into a wall.
    game.holdFor(Key::Right, 60);
    game.holdFor(Key::Left, 60);
}

} // namespace

void walkToTheFerry(Playthrough& play, Answer hotDog) {
    play.goThrough({"rmDGorlStation"});
    play.use("objGorlathStand", {hotDog});
    play.goThrough({"rmDUndergroundEntrance"});
}

void boardTheBoat(Playthrough& play) {
    Walker(play.game).use("objBoatIntro");
    if (!play.game.waitUntil([&] { return play.game.world.inRoom("rmDDownfall"); }))
        throw Fault("the boat never leaves");
}

void wreckTheBoat(Playthrough& play) {
    Harness& game = play.game;
    boardTheBoat(play);
    // The boat and the rocks are looked up again for every frame, because either may be gone after
    // the last one. The loop ends when no boat is left.
    while (const auto* boat = game.world.first<objBoat>()) {
        const auto rocks = game.world.all<objSpikeyFront>();
        // Aims for the centre of the last rock in the list, or for x 320 while there is none.
        const double aim = rocks.empty() ? 320 : rocks.back()->shape().bounds().centre().x;
        game.holdFor(aim < boat->x ? Key::Left : Key::Right, 1);
    }
}

void rideTheFalls(Playthrough& play) {
    boardTheBoat(play);
    while (const auto* boat = play.game.world.first<objBoat>()) steer(play.game, *boat);
    play.sitThrough();
}

void openTheBackWay(Playthrough& play) {
    play.goThrough({"rmDUBackway"});
    play.use("objLever");
    play.goThrough({"rmDUndergroundEntrance", "rmDUBackway", "rmDUToxinfall"});
}

void crossTheCaves(Playthrough& play) {
    play.goThrough({"rmDUSpikefall"});
    for (const Point place : betweenTheRocks) play.walkTo(place);
    play.goThrough({"rmDUDoubleTrouble", "rmDUFritlow"});
}

void visitFritlow(Playthrough& play, Answer donut) {
    if (play.game.world.exists("objFritlowOW")) play.use("objFritlowOW", {donut});
    play.use("objGrittle");
}

void outlastTheMachine(Playthrough& play) {
    Harness& game = play.game;
    play.goThrough({"rmDUZoltPuzzle"});
    play.walkTo({100, 500});
    game.holdFor(Key::Up, 6);
    play.sitThrough();
    game.holdFor(Key::Down, 12);
    // A missing machine counts as stopped. Lasers can outlast it, so the laps go on until both are
    // gone.
    const auto running = [&] {
        const auto* machine = game.world.first<objSollowbotMachine>();
        return machine && machine->running();
    };
    while (running() || game.world.exists<objLaserKarnox>()) runALap(game);
    // Losing control is the sign that the closing scene has begun; sitting through before that
    // could find no scene to read.
    if (!game.waitUntil([&] { return !game.player().canMove; })) throw Fault("the machine never calls her up");
    play.sitThrough();
}

void leaveTheCaves(Playthrough& play) {
    play.use("objGorlath");
    play.goThrough({"rmDUEnd"});
}

} // namespace corvie::story
