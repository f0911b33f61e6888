#pragma once

namespace corvie {

class objFight;
class Painter;

/// The line between the box and the buttons: name, LV and HP, and in the five-button layout TP. In view coordinates.
void drawStatusBar(Painter& painter, const objFight& fight);

} // namespace corvie
