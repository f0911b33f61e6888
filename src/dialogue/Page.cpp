/*
 * Builds pages by chained copies and, as a page opens, settles which variant of it is played.
 * Variants stay unmerged inside their page until resolved tests the conditions in order and
 * follows the first that holds, down through nested variants. Effects kept for all variants are
 * gathered along that path and become ordinary effects only at its end, so the director handles
 * one kind. The forms method walks the same tree without testing conditions.
 */
#include "dialogue/Page.h"

#include "dialogue/Director.h"
#include "runtime/Chance.h"
#include "state/GlobalState.h"

namespace corvie {
namespace {

// Works on its own copy, so one page can be the base of several others.
template <class Change>
Page changed(Page page, Change change) {
    change(page);
    return page;
}

template <class T>
void prepend(const std::vector<T>& first, std::vector<T>& to) {
    to.insert(to.begin(), first.begin(), first.end());
}

// Merging waits until here, so modifiers chained after `when` still reach a variant given as
// words, but not one given as a page.
Page formOf(const Page& page, const Page::Variant& variant) {
    if (variant.wordsOnly) {
        return changed(page, [&](Page& form) {
            form.text = variant.page.text;
            // The copy brought this page's variants along; left in, they would make resolved match
            // the same condition again without end.
            form.variants.clear();
        });
    }
    return changed(variant.page, [&](Page& form) {
        // Outer effects go first: A kept by the page, B by its variant and C by a variant of that
        // run as A, B, C.
        prepend(page.keptEffects.opening, form.keptEffects.opening);
        prepend(page.keptEffects.everyFrame, form.keptEffects.everyFrame);
        prepend(page.keptEffects.atLetters, form.keptEffects.atLetters);
        if (!form.side) form.side = page.side;
    });
}

/// The form as it is played: what every variant keeps runs first, then its own.
Page played(Page form) {
    prepend(form.keptEffects.opening, form.openingEffects);
    prepend(form.keptEffects.everyFrame, form.frameEffects);
    prepend(form.keptEffects.atLetters, form.letterEffects);
    // Emptied so that resolving the result again does not add them twice.
    form.keptEffects = {};
    return form;
}

bool isGenocide() {
    return global.genocide();
}
// Reads the cursor as it stands. It starts at left, so this also holds before any question has
// been asked.
bool answeredLeft(Director& director) {
    return director.apos == Answer::left;
}
bool answeredRight(Director& director) {
    return director.apos == Answer::right;
}

} // namespace

// Fixed words become a function too, so both kinds share one list.
Text::Text(std::string words) : wordings_{[words = std::move(words)] { return words; }} {}

// Flattens its parts: "a" joined with a choice of "b" and "c" gives three wordings, not two, and
// an empty Text adds none.
Text Text::oneOf(const std::vector<Text>& texts) {
    Text any;
    for (const Text& text : texts)
        any.wordings_.insert(any.wordings_.end(), text.wordings_.begin(), text.wordings_.end());
    return any;
}

std::string Text::choose(Chance& chance) const {
    if (wordings_.empty()) return {};
    // A single wording is taken without consulting chance. Its function runs only now, so words
    // made by one reflect the state as the page opens.
    return wordings_.size() == 1 ? wordings_.front()() : chance.pickFrom(wordings_, "wordings")();
}

// Runs every wording's function, where choose runs just one.
std::vector<std::string> Text::wordings() const {
    std::vector<std::string> all;
    all.reserve(wordings_.size());
    for (const auto& wording : wordings_) all.push_back(wording());
    return all;
}

Page Page::slow(int framesPerLetter) const {
    return changed(*this, [&](Page& page) { page.delivery.pace = framesPerLetter; });
}

Page Page::shaking() const {
    return changed(*this, [](Page& page) { page.delivery.shaking = true; });
}

Page Page::wavy() const {
    return changed(*this, [](Page& page) { page.delivery.wavy = true; });
}

Page Page::inTone(Tone tone) const {
    return changed(*this, [&](Page& page) { page.delivery.tone = tone; });
}

Page Page::popIn() const {
    return changed(*this, [](Page& page) { page.delivery.popsIn = true; });
}

Page Page::at(Side where) const {
    return changed(*this, [&](Page& page) { page.side = where; });
}

Page Page::choice(std::string left, std::string right) const {
    return changed(*this, [&](Page& page) { page.delivery.options = Options{std::move(left), std::move(right)}; });
}

// The director reads this in turnPage, so a restart, which goes round turnPage, ignores it.
Page Page::closeOnRight(int closeFrames) const {
    return changed(*this, [&](Page& page) { page.framesOfCloseOnRight = closeFrames; });
}

Page Page::resetCursor() const {
    return changed(*this, [](Page& page) { page.cursorStartsLeft = true; });
}

// This, turnsAfter and waiting set the same field, so the last one chained decides.
Page Page::cutOff() const {
    return changed(*this, [](Page& page) { page.turn = Turn::whenTyped; });
}

Page Page::turnsAfter(int turnFrames) const {
    return changed(*this, [&](Page& page) {
        page.turn = Turn::byTimer;
        page.frames = turnFrames;
    });
}

Page Page::waiting() const {
    return changed(*this, [](Page& page) { page.turn = Turn::never; });
}

Page Page::label(std::string pageName) const {
    return changed(*this, [&](Page& page) { page.name = std::move(pageName); });
}

// Repeated calls add up, and the effects run in the order in which they were chained.
Page Page::then(Effect effect) const {
    return changed(*this, [&](Page& page) { page.openingEffects.push_back(std::move(effect)); });
}

Page Page::atLetter(int letter, Effect effect) const {
    return changed(*this, [&](Page& page) { page.letterEffects.push_back({letter, std::move(effect)}); });
}

Page Page::everyFrame(Effect effect) const {
    return changed(*this, [&](Page& page) { page.frameEffects.push_back(std::move(effect)); });
}

Page Page::alwaysThen(Effect effect) const {
    return changed(*this, [&](Page& page) { page.keptEffects.opening.push_back(std::move(effect)); });
}

Page Page::alwaysAtLetter(int letter, Effect effect) const {
    return changed(*this, [&](Page& page) { page.keptEffects.atLetters.push_back({letter, std::move(effect)}); });
}

Page Page::alwaysEveryFrame(Effect effect) const {
    return changed(*this, [&](Page& page) { page.keptEffects.everyFrame.push_back(std::move(effect)); });
}

Page Page::when(Condition condition, Text words) const {
    return changed(*this, [&](Page& page) {
        // Only the text of this inner page is used: the flag makes formOf take everything else
        // from the outer page.
        page.variants.push_back({std::move(condition), {.text = std::move(words)}, true});
    });
}

Page Page::when(Condition condition, Page other) const {
    return changed(*this, [&](Page& page) { page.variants.push_back({std::move(condition), std::move(other)}); });
}

Page Page::onGenocide(Text words) const {
    return when(isGenocide, std::move(words));
}
Page Page::onGenocide(Page other) const {
    return when(isGenocide, std::move(other));
}
Page Page::onLeft(Text words) const {
    return when(answeredLeft, std::move(words));
}
Page Page::onLeft(Page other) const {
    return when(answeredLeft, std::move(other));
}
Page Page::onRight(Text words) const {
    return when(answeredRight, std::move(words));
}
Page Page::onRight(Page other) const {
    return when(answeredRight, std::move(other));
}

// Where two conditions hold, the variant added first wins. The chosen form is resolved in turn,
// since a variant given as a page may have variants of its own.
Page Page::resolved(Director& director) const {
    for (const Variant& variant : variants) {
        if (variant.condition(director)) return formOf(*this, variant).resolved(director);
    }
    return played(*this);
}

// A page with one variant of words and one page variant that has a variant itself gives 1 + 1 + 2
// = 4 forms. None has been through `played`, so kept effects still stand apart in keptEffects.
std::vector<Page> Page::forms() const {
    std::vector<Page> all{*this};
    for (const Variant& variant : variants) {
        for (Page& form : formOf(*this, variant).forms()) all.push_back(std::move(form));
    }
    return all;
}

} // namespace corvie
