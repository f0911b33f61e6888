/*
 * Scripts the first area as four runs of errands, each starting in the room where the one before
 * it ended, so they are to be called in order.
 */
#include "story/Ruins.h"

namespace corvie::story {

void wakeAndMeetZib(Playthrough& play) {
    play.goThrough({"rmRRHZibmet", "rmRRHEntrance"});
}

void followTheKing(Playthrough& play) {
    play.goThrough({"rmRRHRandomRoom1"});
    play.use("objPillar", {}, Point{1160, 160});
    play.goThrough({"rmRRHDummy"});
    play.walkTo({700, 260});
    // The event may come after the walk has ended. If it never does, the caller has to notice from
    // global.event.
    if (play.game.waitUntil([] { return global.event == StoryEvent::dummyLesson; })) play.sitThrough();
}

void passTheKingsLessons(Playthrough& play) {
    play.use("objDummyOW");
    play.goThrough({"rmRRHSpikeWay", "rmRRHSavePoint2"});
}

void crossTheDarkRooms(Playthrough& play) {
    play.goThrough({"rmRRHDarkRooms1", "rmRRHSafeZone"});
    play.use("objOctoberDoor");
    // Whether the door let her in is read from the world, so the same script serves in any month.
    if (play.game.world.inRoom("rmRRHOctoberRoom")) {
        play.use("objSkidAndPump");
        play.goThrough({"rmRRHSafeZone"});
    }
    play.goThrough({"rmRRHDarkRooms2", "rmRRHCandyRoom"});
    play.use("objCandies");
    play.goThrough({"rmRRHDarkRooms2"});
    play.walkTo({520, 170});
}

} // namespace corvie::story
