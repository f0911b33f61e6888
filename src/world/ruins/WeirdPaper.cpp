#include "world/ruins/WeirdPaper.h"

#include "runtime/ObjectTypes.h"
#include "state/MainChar.h"
#include "ui/Depths.h"
#include "ui/Keys.h"

namespace corvie {
namespace {

/// It hints at the keys that open the password screen from the intro; the rebus under it is the first password.
constexpr std::string_view riddle =
    "While the oldest tale is told,\n"
    "peck the bird out, key by key.\n"
    "\n"
    "If a door should then unfold,\n"
    "SHOUT, in one word, what you see:";
constexpr Colour ink{51, 32, 28};

} // namespace

void objWeirdPaper::step() {
    if (!cancelPressed(keys())) return;
    if (auto* player = world().first<objMainChar>()) player->freeIn(3);
    destroy();
}

void objWeirdPaper::draw(Painter& painter) {
    painter.useViewCoordinates();
    painter.sprite("sprWeirdPaper", 0, {}, {.scale = 2});
    painter.setFont("fntFixedsys");
    painter.setAlign(Align::left);
    painter.text({72, 130}, riddle, {.colour = ink});
}

void registerWeirdPaper(ObjectTypes& types) {
    types.add<objWeirdPaper>("objWeirdPaper", {.depth = depths::textBox});
}

} // namespace corvie
