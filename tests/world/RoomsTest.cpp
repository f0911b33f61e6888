/*
 * Runs one test for each .tmx map in the assets' rooms folder, so a new map is tested without a
 * change here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "drive/RoomCheck.h"
#include "platform/Sdl.h"

namespace corvie {
namespace {

std::vector<std::string> roomFiles() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(findAssetsFolder() + "/rooms")) {
        if (file.path().extension() == ".tmx") names.push_back(file.path().stem());
    }
    // A directory is listed in no fixed order; sorting keeps the tests in the same one everywhere.
    std::ranges::sort(names);
    return names;
}

class Rooms : public testing::TestWithParam<std::string> {};

/// `corvie-map ROOM OUT.png` shows what this sees.
TEST_P(Rooms, AreLaidOutSoundly) {
    Harness game;
    EXPECT_TRUE(game.assets.roomNumber(GetParam())) << "order.txt does not list it";
    // ADD_FAILURE does not stop the test, so one run reports all the room's faults.
    for (const std::string& fault : checkRoom(game, game.assets.room(GetParam()))) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(All, Rooms, testing::ValuesIn(roomFiles()), [](const auto& room) { return room.param; });

} // namespace
} // namespace corvie
