#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "drive/Harness.h"

namespace corvie {

/// A picture of a whole room, row by row, as XRGB.
struct WholeRoom {
    std::vector<std::uint32_t> pixels;
    int width = 0;
};

/// Draws the room as she finds it once its opening is over, whatever the opening does to the view: it is entered at
/// its first spawn point and run until she has arrived and may be let walk, as when she gets up in the first room; a
/// room in which she does not walk is given the time that a screen takes to fade in. Unless it is plain, what cannot
/// be seen in play is drawn over it. The settings are VARIABLE=VALUE, made on new-game values before she enters.
WholeRoom drawWholeRoom(Harness& game, const Room& room, bool plain, const std::vector<std::string>& settings);

/// Finds the room in a harness's assets. Each harness that looks at it reads its own, for its tiles' pictures belong to
/// the assets that read them.
using RoomFinder = std::function<const Room&(Harness&)>;

/// Draws the room into the PNG file, and prints what the room check finds wrong with it, one fault a line. The check
/// has a harness to itself, so that it sees the room as the tests do, whatever the settings and the opening. 0 if it
/// finds nothing wrong, 1 if it does.
int mapRoom(const RoomFinder& find, const std::string& path, bool plain, const std::vector<std::string>& settings,
            std::ostream& out);

/// `corvie-map [--plain] ROOM OUT.png [VARIABLE=VALUE...]`: mapRoom on one of the game's rooms, or 2 and the usage on
/// the errors for words that are not such a call.
int runMap(std::vector<std::string> words, std::ostream& out, std::ostream& errors);

} // namespace corvie
