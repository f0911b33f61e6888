/*
 * Leads from spelling a name to starting a game under it. The letter grid edits global.name in
 * place, and the two confirmations read it from there. Both start the game through beginGame,
 * which is told what music to stop, since each is reached with a different menu track.
 */
#include "frontend/Naming.h"

#include <limits>

#include "frontend/MainMenu.h"
#include "frontend/SpecialNameTable.h"
#include "frontend/StoredSettings.h"
#include "runtime/ObjectTypes.h"
#include "state/Fades.h"
#include "state/GlobalState.h"

namespace corvie {
namespace {

constexpr std::size_t longestName = 6;

} // namespace

void objNameYourself::onKeys() {
    if (!can) return;
    for (const Key key : {Key::Z, Key::Enter}) {
        // Z and Enter count separately, so both in one frame choose twice. The first may already
        // have handed over to another screen, hence alive() is asked before each key.
        if (alive() && keys().pressed(key)) choose();
    }
    for (const Key key : {Key::X, Key::Shift}) {
        if (alive() && keys().pressed(key)) LetterGrid::backspace(global.name);
    }
}

void objNameYourself::choose() {
    const auto outcome = grid_.choose(global.name, longestName);
    if (outcome == LetterGrid::Outcome::leave) handOverTo<objTip>();
    // Done with an empty name does nothing, and the grid stays open.
    if (outcome == LetterGrid::Outcome::done && !global.name.empty()) handOverTo<objYourNameShow>();
}

void objNameYourself::draw(Painter& painter) {
    beginScreen(painter, Align::centre);
    painter.text({320, 40}, "Name the fallen...");
    painter.text({320, 80}, global.name);
    grid_.draw(painter, "Cancel", {});
}

void NameConfirmation::beginGame(std::string_view menuMusic) {
    world().make<objMoveToNextWhite>(position());
    audio().stop(menuMusic);
    audio().play("sndMenuChoose");
    // From now on drawQuestion shows the name alone, without the question and its choices.
    showvar = false;
    guard(0);
}

void NameConfirmation::drawQuestion(Painter& painter, std::string_view question, std::string_view no,
                                    std::string_view yes) const {
    beginScreen(painter, Align::centre);
    drawWord(painter, {320, 100}, global.name);
    if (!showvar) return;
    painter.text({320, 20}, question, {.lineSpacing = 30});
    drawChoices(painter, no, yes);
}

void objYourNameShow::create() {
    Confirmation::create();
    canPass = specialName(global.name).verdict == SpecialName::Verdict::allowed;
}

void objYourNameShow::onKeys() {
    if (!accepted() || pos != sure) return;
    beginGame("musMenu");
    shakeMad = true;
}

void objYourNameShow::step() {
    animateWord();
    if (accepted() && pos == back) return handOverTo<objNameYourself>();
    const SpecialName& row = specialName(global.name);
    // Picked anew on each step, so a name with several reactions flickers between them.
    reaction = chance().pickFrom(row.reactions, "reactions to the name");
    if (row.verdict == SpecialName::Verdict::endsGame) world().endGame();
}

void objYourNameShowNoPossible::step() {
    animateWord();
    if (!accepted()) return;
    if (pos == back) return handOverTo<objTip>();
    beginGame("musFullMenu");
    // The count stops at the largest int, since one more would overflow. It is raised before the
    // store, so that the new number is the one written.
    if (global.reset < std::numeric_limits<int>::max()) ++global.reset;
    store(world(), SaveKeys::resetCount);
}

void registerNaming(ObjectTypes& types) {
    types.add<objNameYourself>("objNameYourself");
    types.add<objYourNameShow>("objYourNameShow");
    types.add<objYourNameShowNoPossible>("objYourNameShowNoPossible");
}

} // namespace corvie
