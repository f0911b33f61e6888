/*
 * Reveals marked-up text over time and voices it. `start` reads the letters and pads line breaks
 * with carriage returns, `step` counts `wait_` down and then moves `shown_` on, and `textOf` drops
 * the padding again.
 */
#include "ui/Typewriter.h"

#include <algorithm>

#include "runtime/World.h"

namespace corvie {

void Voice::speak(char letter, World& world) const {
    if (sound.empty() || silentLetters.find(letter == '\r' ? '\n' : letter) != std::string_view::npos) return;
    const auto take = [this](int number) { return std::string(sound) + (number > 0 ? std::to_string(number) : ""); };
    if (cutsOff) {
        // With no numbered takes the loop runs once, for 0, which is the bare name; with 3 it
        // stops takes 1 to 3, as it is not known which one was last.
        for (int number = std::min(takes, 1); number <= takes; ++number) world.audio().stop(take(number));
    }
    world.audio().play(take(takes > 0 ? world.chance().whole(1, takes) : 0));
}

void Typewriter::start(std::string_view markup, int pace) {
    letters_.clear();
    for (const Letter& letter : readMarkup(markup)) {
        // A pause that is written after the break must not be taken once for each part of it.
        if (letter.symbol == '\n') letters_.insert(letters_.end(), lineBreakLength_ - 1, {.symbol = '\r'});
        letters_.push_back(letter);
    }
    pace_ = pace;
    rewind();
}

void Typewriter::rewind() {
    shown_ = wait_ = 0;
}

bool Typewriter::step(World& world, const Voice& voice, int letters) {
    // A wait of 0 or 1 shows a letter on this step, a wait of 3 on the third.
    if (complete() || --wait_ > 0) return false;
    // However long a line break takes, it has two blips at most.
    const bool surplus =
        shown_ + 1 < length() && letters_[shown_].symbol == '\r' && letters_[shown_ + 1].symbol == '\r';
    // Spoken before `shown_` moves, so several letters shown at once share the first one's blip. A
    // break of length 4 is silent for two steps, then voiced twice.
    if (!surplus) voice.speak(letters_[shown_].symbol, world);
    shown_ = std::min(shown_ + letters, length());
    wait_ = letters_[shown_ - 1].delay.value_or(pace_);
    return true;
}

void Typewriter::finish() {
    shown_ = length();
    wait_ = 0;
}

std::string Typewriter::textOf(std::span<const Letter> letters) {
    std::string text;
    for (const Letter& letter : letters) {
        if (letter.symbol != '\r') text += letter.symbol;
    }
    return text;
}

} // namespace corvie
