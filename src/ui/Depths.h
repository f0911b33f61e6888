#pragma once

/// The layers that lie over a room, from back to front. Figures sort by -y, and foreground tiles are at -10000.
/// Each layer has the thousand depths in front of it to itself.
namespace corvie::depths {

constexpr double hpBox = -11000;
constexpr double sceneCover = -12000; ///< darkness and flashes that a text box shows through
constexpr double battle = -20000;
constexpr double menu = -30000;
constexpr double textBox = -40000;
constexpr double curtain = -50000; ///< fades, and the way into a battle
constexpr double overlay = -60000;

} // namespace corvie::depths
