/*
 * Compares a typed word with the passwords in the shipped settings, and a match leads to a
 * question whose "Sure" opens that password's link. The word stays in global.currentPassword,
 * which both screens draw. The backdrop is copied from the first screen to the second, so its fade
 * and direction carry on from the same point.
 */
#include "frontend/Password.h"

#include "frontend/StoredSettings.h"
#include "runtime/ObjectTypes.h"
#include "state/GlobalState.h"
#include "ui/Keys.h"

namespace corvie {
namespace {

constexpr std::size_t passwordLength = 8;
constexpr Inks inks{.plain = dimGrey, .selected = colours::white};
/// How each password's question ends.
constexpr const char* questions[] = {"go in the depths?", "be happy entire day?"};

/// Any other kind of address could make the desktop start a program.
bool isWebLink(std::string_view link) {
    return link.starts_with("http://") || link.starts_with("https://");
}

} // namespace

void PasswordBackdrop::step(World& world) {
    // The layers take about 200 steps to reach 0.2 and as many to fade again. The flag turns only
    // at the two ends.
    alp += alpMove ? -0.001 : 0.001;
    if (above(alp, 0.2)) alpMove = true;
    if (below(alp, 0)) alpMove = false;

    constexpr Point drifts[] = {{0.25, 0}, {-0.25, 0}, {0, 0.25}, {0, -0.25}};
    auto& layers = world.backgrounds();
    // Bounded by both lists: a room may have fewer layers, and any beyond the fourth stay as they
    // are.
    for (std::size_t i = 0; i < layers.size() && i < std::size(drifts); ++i) {
        layers[i].alpha = alp;
        layers[i].x += drifts[i].x;
        layers[i].y += drifts[i].y;
    }
}

void objPasswordPass::create() {
    audio().stop("musOnceUponATime");
    // The word is global and outlives the screen, so an earlier attempt must be cleared.
    global.currentPassword.clear();
    guard(5);
}

void objPasswordPass::step() {
    backdrop_.step(world());
    grid_.step(world());
    // Cancel is read before accept: with both in one frame the last letter goes, and then the
    // chosen one is added.
    if (can && cancelPressed(keys())) LetterGrid::backspace(global.currentPassword);
    if (!accepted()) return;
    const auto outcome = grid_.choose(global.currentPassword, passwordLength);
    if (outcome == LetterGrid::Outcome::leave) world().goToRoom("rmIntroTitleMenu");
    // The grid adds nothing past eight letters. With fewer, Done is ignored without a sound.
    if (outcome == LetterGrid::Outcome::done && global.currentPassword.size() == passwordLength) submit();
}

void objPasswordPass::submit() {
    const auto passwords = ShippedSettings(world()).passwords;
    for (std::size_t i = 0; i < passwords.size(); ++i) {
        if (passwords[i].word != global.currentPassword) continue;
        // Entry i is paired with questions[i], so another password in the settings needs a
        // question at the same place.
        world().make<objPasswordShow>(position(), objPasswordShow::Prize{questions[i], passwords[i].link}, backdrop_);
        return deactivate();
    }
    audio().play("sndError");
}

void objPasswordPass::draw(Painter& painter) {
    beginScreen(painter, Align::centre);
    painter.text({320, 40}, "Put the password in.", {.colour = dimGrey});
    painter.text({320, 80}, global.currentPassword);
    grid_.draw(painter, "Back", inks);
}

void objPasswordShow::onKeys() {
    if (!accepted() || pos != sure) return;
    // The link is tested first, so openLink is not called for a refused one. A refusal and a
    // failed opening sound the same.
    if (!isWebLink(prize_.link) || !world().host().openLink(prize_.link)) audio().play("sndError");
}

void objPasswordShow::step() {
    backdrop_.step(world());
    animateWord();
    if (accepted() && pos == back) world().goToRoom("rmIntroTitleMenu");
}

void objPasswordShow::draw(Painter& painter) {
    beginScreen(painter, Align::centre);
    drawWord(painter, {320, 20}, global.currentPassword);
    painter.text({320, 100}, "Wild Youtube URL appears!\nAre you sure you want to\n" + prize_.question,
                 {.colour = dimGrey, .lineSpacing = 30});
    drawChoices(painter, "Back", "Sure", inks);
}

void registerPassword(ObjectTypes& types) {
    types.add<objPasswordPass>("objPasswordPass");
    types.add<objPasswordShow>("objPasswordShow");
}

} // namespace corvie
