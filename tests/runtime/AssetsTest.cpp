/*
 * Loads missing and damaged rooms, sprites, sounds and fonts from a made-up assets folder, and
 * checks that each fault names the culprit. An unknown object placed in a room must be named as
 * well.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "drive/Harness.h"
#include "platform/Bitmap.h"
#include "runtime/Fault.h"
#include "support/Files.h"

namespace corvie {
namespace {

// Anything thrown that is not a Fault passes through and fails the test. The text for no fault
// holds none of the names looked for, so a load that succeeds fails too.
std::string faultOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Fault& fault) {
        return fault.what();
    }
    return "no fault";
}

TEST(Assets, WhatIsMissingOrDamagedIsNamed) {
    const FakeHost host;
    for (const char* folder : {"rooms", "sprites", "sounds"}) std::filesystem::create_directory(host.savePath(folder));
    const std::string map = R"(<map width="2" height="1" tilewidth="40">)";
    // In turn: a map that breaks off, one tile where 2 by 1 needs two, a tile 7 with no tileset to
    // come from, and a place that is not a number. The junk picture and sound exist but cannot be
    // decoded.
    const std::pair<const char*, std::string> files[] = {
        {"rooms/order.txt", "rmCut"},
        {"rooms/rmCut.tmx", map},
        {"rooms/rmShort.tmx", map + "<layer><data>0</data></layer></map>"},
        {"rooms/rmStray.tmx", map + "<layer><data>0,7</data></layer></map>"},
        {"rooms/rmOdd.tmx", map + R"(<objectgroup><object x="west"/></objectgroup></map>)"},
        {"sprites/sprJunk.sprite", "frames 1 origin 0 0 mask none"},
        {"sprites/sprJunk.png", "junk"},
        {"sounds/sndJunk.ogg", "junk"},
    };
    for (const auto& [name, contents] : files) writeFile(host.savePath(name), contents);

    Assets assets(host.saveFolder, readOpacity);
    const auto load = [&](const std::string& name) {
        // The prefix of a name tells which loader it goes to.
        if (name.starts_with("rm")) assets.room(name);
        if (name.starts_with("spr")) assets.sprite(name);
        if (name.starts_with("snd")) assets.recording(name);
        if (name.starts_with("fnt")) assets.font(name);
    };
    for (const std::string name :
         {"rmGone", "rmCut", "rmShort", "rmStray", "rmOdd", "sprGone", "sprJunk", "sndGone", "sndJunk", "fntGone"}) {
        EXPECT_NE(faultOf([&] { load(name); }).find(name), std::string::npos) << name;
    }
}

TEST(Assets, AnUnknownObjectInARoomIsNamed) {
    Harness game;
    EXPECT_EQ(faultOf([&] { game.enterTestRoom({}, {{.type = "objNothing"}}); }),
              "rmTest holds the unknown object objNothing");
}

} // namespace
} // namespace corvie
