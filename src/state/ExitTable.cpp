/*
 * Decides where a fade-out leads, by searching one fixed list of ways between rooms. objRoomOutro
 * hands findExit the heroine's shape, copies the spawn of the row it gets into global.fx and
 * global.fy, and goes to the target room. A row matches by room, then by circle, then by its own
 * test, and among several matches the last wins, so the order of the rows is part of their
 * meaning. A way back is a row of its own, and the boat ride from rmDUndergroundEntrance through
 * rmDDownfall to rmDUToxinfall has none.
 */
#include "state/ExitTable.h"

#include "runtime/World.h"
#include "state/GlobalState.h"

namespace corvie {
namespace {

// Leaves a row's circle empty, so findExit skips the touch test and the row matches wherever she
// is. When its own test passes, such a row beats the earlier rows of its room, while later ones
// can still beat it.
constexpr std::nullopt_t anywhere = std::nullopt;

// Guards the only row that leaves rmDDownfall. While no objBoat exists, findExit returns null in
// that room, and objRoomOutro then fades back in without a room change. The row has no circle, so
// nothing else would hold it back.
bool boatIsThere(World& world) {
    return world.exists("objBoat");
}

// Holds for one story event alone. A fade-out at (0, 320) in rmDTBegin then ends in rmDTSpindras
// at (280, 420) and not in rmDUEnd, whose row comes earlier. At (1620, 0) rmDTUpper still wins, as
// its row comes later.
bool walkingToDiner(World& /*world*/) {
    return global.event == StoryEvent::toTheDiner;
}

// Takes over from walkingToDiner: one asks for equality and the other for a greater value, so the
// two are never true together. From then on only the circle of 60 round (1120, 270) leads to
// rmDTSpindras. Before toTheDiner both are false, and a fade-out at that door finds no row. The
// comparison relies on StoryEvent values rising with the story.
bool dinerIsOpen(World& /*world*/) {
    return global.event > StoryEvent::toTheDiner;
}

// In the boat's two rooms she waits out of sight, at (-80, 0), while her double rides.
constexpr Exit exits[] = {
    // Re-ruined Home
    {"rmRRHBegin", Circle{{1240, 460}, 240}, "rmRRHZibmet", {320, 720}},
    {"rmRRHZibmet", Circle{{320, 720}, 160}, "rmRRHBegin", {1240, 260}},
    {"rmRRHZibmet", Circle{{320, 240}, 160}, "rmRRHEntrance", {320, 840}},
    {"rmRRHEntrance", Circle{{320, 920}, 240}, "rmRRHZibmet", {320, 240}},
    {"rmRRHEntrance", Circle{{320, 240}, 240}, "rmRRHRandomRoom1", {960, 400}},
    {"rmRRHRandomRoom1", Circle{{960, 400}, 240}, "rmRRHEntrance", {320, 240}},
    {"rmRRHRandomRoom1", Circle{{160, 80}, 240}, "rmRRHDummy", {240, 400}},
    {"rmRRHDummy", Circle{{240, 400}, 240}, "rmRRHRandomRoom1", {160, 160}},
    {"rmRRHDummy", Circle{{1240, 360}, 240}, "rmRRHSpikeWay", {80, 320}},
    {"rmRRHSpikeWay", Circle{{80, 320}, 240}, "rmRRHDummy", {1160, 360}},
    {"rmRRHSpikeWay", Circle{{640, 240}, 240}, "rmRRHSavePoint2", {80, 320}},
    {"rmRRHSavePoint2", Circle{{40, 240}, 240}, "rmRRHSpikeWay", {570, 320}},
    {"rmRRHSavePoint2", Circle{{640, 240}, 240}, "rmRRHDarkRooms1", {80, 440}},
    {"rmRRHDarkRooms1", Circle{{80, 440}, 240}, "rmRRHSavePoint2", {570, 320}},
    {"rmRRHDarkRooms1", Circle{{1200, 200}, 240}, "rmRRHSafeZone", {80, 280}},
    {"rmRRHSafeZone", Circle{{80, 280}, 240}, "rmRRHDarkRooms1", {1140, 240}},
    {"rmRRHSafeZone", Circle{{600, 160}, 240}, "rmRRHOctoberRoom", {320, 400}},
    {"rmRRHOctoberRoom", Circle{{320, 480}, 240}, "rmRRHSafeZone", {600, 200}},
    {"rmRRHSafeZone", Circle{{1240, 480}, 240}, "rmRRHDarkRooms2", {80, 1280}},
    {"rmRRHDarkRooms2", Circle{{80, 1280}, 240}, "rmRRHSafeZone", {1200, 280}},
    {"rmRRHDarkRooms2", Circle{{560, 160}, 240}, "rmRRHTown", {80, 360}},
    {"rmRRHDarkRooms2", Circle{{600, 1280}, 240}, "rmRRHCandyRoom", {80, 320}},
    {"rmRRHCandyRoom", Circle{{80, 320}, 240}, "rmRRHDarkRooms2", {560, 1280}},
    {"rmRRHTown", Circle{{80, 360}, 240}, "rmRRHDarkRooms2", {560, 160}},
    {"rmRRHTown", Circle{{2520, 360}, 240}, "rmRRHTown2", {80, 320}},
    {"rmRRHTown2", Circle{{80, 320}, 240}, "rmRRHTown", {2480, 360}},
    {"rmRRHTown2", Circle{{920, 40}, 240}, "rmRRHAlleyway", {320, 400}},
    {"rmRRHAlleyway", Circle{{320, 480}, 200}, "rmRRHTown2", {920, 80}},
    {"rmRRHAlleyway", Circle{{320, 200}, 200}, "rmRRHLankrig", {240, 400}},
    {"rmRRHLankrig", Circle{{240, 480}, 240}, "rmRRHAlleyway", {320, 200}},
    {"rmRRHTown2", Circle{{560, 440}, 300}, "rmRRHTown3", {640, 80}},
    {"rmRRHTown3", Circle{{640, 0}, 300}, "rmRRHTown2", {560, 400}},
    {"rmRRHTown3", Circle{{350, 540}, 200}, "rmRRHAstroTower", {320, 400}},
    {"rmRRHAstroTower", Circle{{320, 480}, 200}, "rmRRHTown3", {350, 580}},
    {"rmRRHTown3", Circle{{880, 300}, 300}, "rmRRHBoxOfWonders", {320, 400}},
    {"rmRRHBoxOfWonders", Circle{{320, 480}, 300}, "rmRRHTown3", {880, 360}},
    {"rmRRHTown2", Circle{{1240, 320}, 240}, "rmRRHIlvetKnowledge", {80, 320}},
    {"rmRRHIlvetKnowledge", Circle{{40, 320}, 240}, "rmRRHTown2", {1160, 320}},
    {"rmRRHIlvetKnowledge", Circle{{640, 320}, 240}, "rmRRHIlvetPuzzle", {80, 280}},
    {"rmRRHIlvetPuzzle", Circle{{80, 280}, 240}, "rmRRHIlvetKnowledge", {560, 320}},
    {"rmRRHIlvetPuzzle", Circle{{1200, 0}, 240}, "rmRRHBrivel", {320, 400}},
    {"rmRRHBrivel", Circle{{320, 480}, 240}, "rmRRHIlvetPuzzle", {1200, 80}},
    {"rmRRHIlvetPuzzle", Circle{{1880, 640}, 240}, "rmRRHWaterfall", {80, 360}},
    {"rmRRHWaterfall", Circle{{0, 360}, 240}, "rmRRHIlvetPuzzle", {1800, 640}},
    {"rmRRHWaterfall", Circle{{640, 360}, 240}, "rmRRHDownPath", {80, 240}},
    {"rmRRHDownPath", Circle{{80, 240}, 240}, "rmRRHWaterfall", {560, 360}},
    {"rmRRHDownPath", Circle{{600, 800}, 240}, "rmRRHZibTalk", {80, 320}},
    {"rmRRHZibTalk", Circle{{40, 320}, 240}, "rmRRHDownPath", {560, 800}},
    {"rmRRHZibTalk", Circle{{2480, 320}, 240}, "rmRRHBorvalHome", {80, 840}},
    {"rmRRHBorvalHome", Circle{{80, 840}, 240}, "rmRRHZibTalk", {2480, 320}},
    // The king's house
    {"rmRRHBorvalHome", Circle{{320, 280}, 240}, "rmRRHAHMainRoom", {320, 400}},
    {"rmRRHAHMainRoom", Circle{{320, 460}, 240}, "rmRRHBorvalHome", {320, 320}},
    {"rmRRHAHMainRoom", Circle{{600, 240}, 240}, "rmRRHAHKitchen", {80, 240}},
    {"rmRRHAHKitchen", Circle{{0, 240}, 240}, "rmRRHAHMainRoom", {560, 240}},
    {"rmRRHAHMainRoom", Circle{{0, 240}, 240}, "rmRRHAHLivingRoom", {560, 240}},
    {"rmRRHAHLivingRoom", Circle{{640, 240}, 240}, "rmRRHAHMainRoom", {80, 240}},
    {"rmRRHAHLivingRoom", Circle{{160, 120}, 240}, "rmRRHAHBorvalRoom", {320, 400}},
    {"rmRRHAHBorvalRoom", Circle{{320, 480}, 240}, "rmRRHAHLivingRoom", {200, 200}},
    {"rmRRHAHMainRoom", Circle{{320, 120}, 240}, "rmRRHBMEntrance", {320, 380}},
    {"rmRRHBMEntrance", Circle{{320, 0}, 240}, "rmRRHBMHallway", {320, 400}},
    {"rmRRHBMEntrance", Circle{{320, 480}, 240}, "rmRRHAHMainRoom", {320, 200}},
    {"rmRRHBMHallway", Circle{{320, 480}, 240}, "rmRRHBMEntrance", {320, 80}},
    {"rmRRHBMHallway", Circle{{1280, 240}, 480}, "rmRRHBMMaze", {80, 240}},
    {"rmRRHBMMaze", Circle{{0, 240}, 480}, "rmRRHBMHallway", {1200, 240}},
    {"rmRRHBMMaze", Circle{{1880, 680}, 480}, "rmRRHBMBorval", {80, 760}},
    {"rmRRHBMBorval", Circle{{0, 760}, 480}, "rmRRHBMMaze", {1800, 680}},
    {"rmRRHBMBorval", Circle{{320, 160}, 480}, "rmRRHLast", {320, 720}},
    {"rmRRHLast", Circle{{320, 760}, 480}, "rmRRHBMBorval", {320, 160}},
    // The desert
    {"rmDIntro", Circle{{640, 480}, 900}, "rmDHallway", {80, 320}},
    {"rmDHallway", Circle{{0, 320}, 900}, "rmDIntro", {540, 320}},
    {"rmDHallway", Circle{{2520, 320}, 1200}, "rmDSavePoint", {80, 280}},
    {"rmDSavePoint", Circle{{0, 280}, 240}, "rmDHallway", {2480, 280}},
    {"rmDSavePoint", Circle{{300, 480}, 240}, "rmDCliffside", {300, 80}},
    {"rmDCliffside", Circle{{300, 0}, 240}, "rmDSavePoint", {300, 400}},
    {"rmDSavePoint", Circle{{640, 280}, 240}, "rmDSecondMeet", {80, 280}},
    {"rmDSecondMeet", Circle{{0, 280}, 340}, "rmDSavePoint", {560, 280}},
    {"rmDSecondMeet", Circle{{1280, 280}, 340}, "rmDHoundel", {80, 280}},
    {"rmDHoundel", Circle{{0, 280}, 340}, "rmDSecondMeet", {1200, 280}},
    {"rmDHoundel", Circle{{1280, 280}, 340}, "rmDThreeWays", {80, 280}},
    {"rmDThreeWays", Circle{{0, 280}, 340}, "rmDHoundel", {1200, 280}},
    {"rmDThreeWays", Circle{{320, 0}, 340}, "rmDSandman", {340, 400}},
    {"rmDSandman", Circle{{320, 480}, 340}, "rmDThreeWays", {340, 80}},
    {"rmDThreeWays", Circle{{1280, 280}, 340}, "rmDGeyserRoom1", {80, 320}},
    {"rmDGeyserRoom1", Circle{{0, 320}, 340}, "rmDThreeWays", {1200, 280}},
    {"rmDGeyserRoom1", Circle{{1880, 280}, 340}, "rmDGeyserPuzzle", {80, 280}},
    {"rmDGeyserPuzzle", Circle{{0, 280}, 340}, "rmDGeyserRoom1", {1840, 280}},
    {"rmDGeyserPuzzle", Circle{{640, 240}, 340}, "rmDGorlStation", {80, 240}},
    {"rmDGorlStation", Circle{{0, 240}, 340}, "rmDGeyserPuzzle", {560, 240}},
    {"rmDGorlStation", Circle{{640, 840}, 340}, "rmDUndergroundEntrance", {80, 280}},
    // Underground
    {"rmDUndergroundEntrance", Circle{{0, 280}, 400}, "rmDGorlStation", {560, 840}},
    {"rmDUndergroundEntrance", Circle{{720, 480}, 400}, "rmDDownfall", {-80, 0}},
    {"rmDDownfall", anywhere, "rmDUToxinfall", {-80, 0}, boatIsThere},
    // The hole lies inside the boat's circle, and wins by coming later.
    {"rmDUndergroundEntrance", Circle{{420, 480}, 45}, "rmDUBackway", {500, 40}},
    {"rmDUBackway", Circle{{300, 0}, 45}, "rmDUndergroundEntrance", {220, 440}},
    {"rmDUToxinfall", Circle{{0, 240}, 340}, "rmDUBackway", {560, 240}},
    {"rmDUBackway", Circle{{640, 240}, 340}, "rmDUToxinfall", {80, 240}},
    {"rmDUToxinfall", Circle{{640, 240}, 340}, "rmDUSpikefall", {80, 240}},
    {"rmDUSpikefall", Circle{{0, 240}, 340}, "rmDUToxinfall", {560, 240}},
    {"rmDUSpikefall", Circle{{1920, 240}, 340}, "rmDUDoubleTrouble", {80, 240}},
    {"rmDUDoubleTrouble", Circle{{0, 240}, 340}, "rmDUSpikefall", {1830, 240}},
    {"rmDUDoubleTrouble", Circle{{1920, 240}, 340}, "rmDUFritlow", {80, 240}},
    {"rmDUFritlow", Circle{{0, 240}, 340}, "rmDUDoubleTrouble", {1830, 240}},
    {"rmDUFritlow", Circle{{1280, 240}, 340}, "rmDUZoltPuzzle", {80, 720}},
    {"rmDUZoltPuzzle", Circle{{0, 720}, 340}, "rmDUFritlow", {1200, 240}},
    {"rmDUZoltPuzzle", Circle{{640, 200}, 340}, "rmDUEnd", {80, 320}},
    {"rmDUEnd", Circle{{0, 320}, 340}, "rmDUZoltPuzzle", {560, 200}},
    {"rmDUEnd", Circle{{1920, 320}, 340}, "rmDTBegin", {80, 320}},
    // The town
    {"rmDTBegin", Circle{{0, 320}, 340}, "rmDUEnd", {1840, 320}},
    {"rmDTBegin", anywhere, "rmDTSpindras", {280, 420}, walkingToDiner},
    {"rmDTBegin", Circle{{1120, 270}, 60}, "rmDTSpindras", {290, 440}, dinerIsOpen},
    {"rmDTSpindras", Circle{{300, 480}, 340}, "rmDTBegin", {1120, 275}},
    {"rmDTBegin", Circle{{1620, 0}, 300}, "rmDTUpper", {330, 400}},
    {"rmDTUpper", Circle{{330, 480}, 300}, "rmDTBegin", {1620, 80}},
    {"rmDTUpper", Circle{{330, 0}, 300}, "rmDTQelmor", {330, 400}},
    {"rmDTQelmor", Circle{{330, 480}, 300}, "rmDTUpper", {330, 80}},
    {"rmDTBegin", Circle{{2560, 320}, 340}, "rmDTZoltBattle", {80, 320}},
    {"rmDTZoltBattle", Circle{{0, 320}, 340}, "rmDTBegin", {2480, 320}},
};

} // namespace

// Hands out the rows in table order with nothing filtered, so a reader has to check circle and
// open itself; a null open means there is no further test. The rows are constants that last for
// the whole run, so the span may be kept.
std::span<const Exit> exitTable() {
    return exits;
}

// The shape has to be in room coordinates, as the circles are. Circles of one room may overlap: at
// (320, 240) in rmRRHAHMainRoom she is 220 from (320, 460) and 120 from (320, 120), both within
// 240, and the later row takes her to rmRRHBMEntrance at (320, 380).
const Exit* findExit(World& world, const Shape& heroine) {
    const Exit* found = nullptr;
    // The loop goes on after a match, because a later row may replace it. Stopping at the first
    // would put the hole in rmDUndergroundEntrance out of reach: it lies 300 from the centre of
    // the boat's circle, and 300 + 45 is less than 400.
    for (const Exit& exit : exits) {
        // A missing circle passes without asking for an overlap, so an anywhere row matches even
        // the default shape that objRoomOutro passes when there is no heroine.
        if (!world.inRoom(exit.room) || (exit.circle && !heroine.overlaps(*exit.circle))) continue;
        // The row's own test comes last, so it is asked only in its room and at its circle. A
        // closed row leaves an earlier match standing.
        if (!exit.open || exit.open(world)) found = &exit;
    }
    // Points into the constant table, so it stays valid after the room has changed.
    return found;
}

} // namespace corvie
