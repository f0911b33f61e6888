#include "map/Map.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "support/Placements.h"

namespace corvie {
namespace {

/// A white glare or a black fade that has not lifted gives a picture of one colour.
TEST(Map, DrawsEveryRoomAtRestWhateverItsOpening) {
    const std::vector<std::string> rooms = Harness().assets.roomOrder();
    for (const std::string& name : rooms) {
        Harness game;
        const WholeRoom picture = drawWholeRoom(game, game.assets.room(name), true, {});
        const std::set<std::uint32_t> colours(picture.pixels.begin(), picture.pixels.end());
        EXPECT_GT(colours.size(), 1) << name;
    }
}

/// As a checker does, so that a script can stop at a room that has gone wrong.
TEST(Map, ExitsWithOneWhenItFindsFaultsInTheRoom) {
    // A corridor with an exit at each end, under the name of a room whose exits lead somewhere.
    const Room corridor{.name = "rmRRHSavePoint2",
                        .placements = {{.type = "objMainChar"},
                                       {.type = "objMenu"},
                                       {.type = "objMusicControl"},
                                       wall({0, 240, 640, 280}),
                                       wall({0, 400, 640, 440}),
                                       rect("objRoomTo", {0, 280, 20, 400}),
                                       rect("objRoomTo", {620, 280, 640, 400})}};
    Room blocked = corridor;
    blocked.placements.push_back(wall({300, 280, 340, 400}));

    const FakeHost folder;
    const std::string path = folder.saveFolder + "/map.png";
    struct Case {
        const Room& room;
        int status;
        std::string faults;
    };
    for (const Case& trial :
         {Case{corridor, 0, ""}, Case{blocked, 1,
                                      "rmRRHSavePoint2: from (80, 320) there is no way to rmRRHDarkRooms1\n"
                                      "rmRRHSavePoint2: from (570, 320) there is no way to rmRRHSpikeWay\n"}}) {
        std::ostringstream out;
        EXPECT_EQ(mapRoom([&](Harness&) -> const Room& { return trial.room; }, path, false, {}, out), trial.status);
        EXPECT_EQ(out.str(), trial.faults);
        EXPECT_TRUE(std::filesystem::exists(path));
        std::filesystem::remove(path);
    }
}

TEST(Map, ExitsWithTwoAndTheUsageForTooFewWords) {
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(runMap({"--plain", "rmRRHBegin"}, out, errors), 2);
    EXPECT_TRUE(errors.str().starts_with("usage: corvie-map")) << errors.str();
}

} // namespace
} // namespace corvie
