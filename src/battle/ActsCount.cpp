/*
 * Handles the act counters' debug side: while a console exists, the numpad raises them and their
 * values are drawn; without one, both methods return before doing anything.
 */
#include "battle/ActsCount.h"

#include "battle/BattleObject.h"
#include "battle/Console.h"
#include "runtime/ObjectTypes.h"

namespace corvie {

void objActsCount::onKeys() {
    if (!world().exists<Console>()) return;
    for (int act = 0; act < gridSize; ++act) {
        // Relies on the numpad key codes being consecutive: act 3 is read from Num0 + 3.
        if (keys().pressed(Key::Num0 + act)) ++count[act];
    }
}

void objActsCount::draw(Painter& painter) {
    if (!world().exists<Console>()) return;
    painter.useViewCoordinates();
    painter.setFont("fntFixedsys");
    for (int act = 0; act < gridSize; ++act) painter.text({600, 20.0 + 30 * act}, std::to_string(count[act]));
}

void registerActsCount(ObjectTypes& types) {
    using namespace battleDepth;

    types.add<objActsCount>("objActsCount", {.depth = screen});
}

} // namespace corvie
