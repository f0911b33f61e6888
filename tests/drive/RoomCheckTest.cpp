/*
 * Checks the faults that checkRoom reports for small rooms, each built from one shared corridor
 * and a few placements of its own. The script and the hotspot types are set up once, before any
 * room is checked, because the faults depend on which scenes answer to which things. Each case
 * then differs from the sound corridor by what its fault needs, and the reported faults are joined
 * into one text in which the expected words are looked for.
 */
#include "drive/RoomCheck.h"

#include "dialogue/Director.h"
#include "dialogue/Vocabulary.h"
#include "state/Overworld.h"

namespace corvie {
namespace {

using RoomChecker = Overworld;

TEST_F(RoomChecker, NamesEachKindOfFault) {
    // The urn gets a type here but no scene below, which is what makes it the thing that says
    // nothing.
    for (const char* name : {"bench", "sign", "urn", "stool"}) addHotspot(game.world.types(), name, {.solid = true});
    // The distances matter: the sign's scene asks for her within 20, so a sign at the corridor's
    // lower edge is out of its reach, while the bench's 60 is wide enough to answer at a sign 20
    // px away from it. The stool has two keys that can both hold, and their first pages tell them
    // apart in the report.
    game.world.provide(Script{{.key = [](objGLOBALDIALOGUE& d) { return d.playerNear("bench", 60); }},
                              {.key = [](objGLOBALDIALOGUE& d) { return d.playerNear("sign", 20); }},
                              {.key = [](objGLOBALDIALOGUE& d) { return d.playerNear("stool", 60); },
                               .pages = {scenes::say("* A stool.\n* Nobody sits on it.")}},
                              {.key = [](objGLOBALDIALOGUE& d) { return d.probeNear("stool", 20); },
                               .pages = {scenes::close(2), scenes::say("* Still a stool.")}}});

    // A corridor with a spawn point and an exit at each end.
    const std::vector<Placement> walls = {{.type = "objMainChar"},
                                          {.type = "objMenu"},
                                          {.type = "objMusicControl"},
                                          wall({0, 240, 640, 280}),
                                          wall({0, 400, 640, 440})};
    // Each exit spans the corridor's whole height, from 280 to 400. The case whose east exit
    // starts at 380 leaves 100 px open above it, and so she can walk out.
    const Placement west = rect("objRoomTo", {0, 280, 20, 400});
    const Placement east = rect("objRoomTo", {620, 280, 640, 400});
    // The first case is the control, a room without any fault. The others carry a piece of the
    // message, often with coordinates: a wall from (60, 330) to (100, 350) lies just below the
    // spawn point (80, 320), too near for her to stand there.
    const std::pair<std::vector<Placement>, std::string> cases[] = {
        {{west, east, rect("bench", {300, 280, 340, 300})}, ""},
        {{west, east, {.type = "objMenu"}}, "there is not exactly one objMenu"},
        {{west, east, wall({60, 330, 100, 350})}, "the spawn point (80, 320) is not free floor"},
        {{rect("objRoomTo", {40, 280, 60, 400}), east},
         "the spawn point (80, 320) is not clear of objRoomTo at (40, 280)"},
        {{west, rect("objRoomTo", {620, 380, 640, 400})}, "she can walk out of the room at"},
        {{west, east, wall({300, 280, 340, 400})}, "from (80, 320) there is no way to rmRRHDarkRooms1"},
        {{west, east, rect("objRoomTo", {330, 385, 340, 400})}, "objRoomTo at (330, 385) leads nowhere"},
        {{west, east, pad({320, 390}, 180), wall({60, 400, 100, 420})},
         "pad at (320, 390) lands her at (82, 390), in a wall"},
        {{west, east, pad({320, 300}, 90), wall({200, 0, 220, 240}), wall({400, 0, 420, 240}), wall({200, 0, 420, 20})},
         "lands her at (320, 100), from where there is no way out"},
        {{west, east, rect("bench", {300, 100, 340, 120})}, "she cannot get to bench at (300, 100)"},
        {{west, east, rect("sign", {300, 380, 340, 400})}, "the scene of sign at (300, 380) does not reach her"},
        {{west, east, rect("bench", {240, 280, 280, 300}), rect("sign", {300, 280, 340, 300})},
         "also opens the scene of bench"},
        {{west, east, rect("urn", {300, 280, 340, 300})}, "urn at (300, 280) says nothing"},
        {{west, east, rect("stool", {300, 280, 340, 300})},
         "two scenes answer at stool at (300, 280): '* A stool.' and '* Still a stool.'"},
    };
    for (const auto& [others, expected] : cases) {
        Room room{.name = "rmRRHSavePoint2", .placements = walls};
        room.placements.insert(room.placements.end(), others.begin(), others.end());
        std::string faults;
        for (const std::string& fault : checkRoom(game, room)) faults += fault + '\n';
        // An empty expectation demands no faults at all. Any other needs only to occur somewhere
        // in the joined text, so further faults that follow from the same change do not fail the
        // case.
        EXPECT_TRUE(expected.empty() ? faults.empty() : faults.find(expected) != std::string::npos)
            << "expected: " << expected << "\nfound: " << faults;
    }
}

} // namespace
} // namespace corvie
