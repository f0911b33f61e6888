#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Markup.h"

namespace corvie {

class World;

/// What typing sounds like: `Voice{.sound = "sndMonsterVoice", .silentLetters = " ,.#*"}`. `Voice{}` is silent.
struct Voice {
    std::string_view sound;
    /// Above 0, `sound` is the stem of that many sounds, numbered from 1, and each letter picks one by chance.
    int takes = 0;
    /// A line break is voiced unless "\n" is among these.
    std::string_view silentLetters = {};
    /// Whether a blip cuts off the one before it.
    bool cutsOff = true;

    void speak(char letter, World& world) const;
};

/// Reveals a text letter by letter. Its owner steps it, decides what the keys do, and draws `shownText()`.
///
///     typewriter.start("* You ate the pie.{15}\n* It had been waiting.");   // with the marks of ui/Markup.h
///     typewriter.step(world(), voice);                                      // each frame
///     if (cancelPressed(keys())) typewriter.finish();
///     painter.text({45, 45}, typewriter.shownText());
class Typewriter {
public:
    /// A line break takes as long as `lineBreakLength` letters, and counts as so many in `shown` and `length`.
    explicit Typewriter(int lineBreakLength = 2) : lineBreakLength_(lineBreakLength) {}

    /// The first letter appears on the next step, and each further one `pace` steps after the one before.
    void start(std::string_view markup, int pace = 1);
    /// Types the same text again from its start.
    void rewind();
    /// The next letter appears that many steps from now.
    void pause(int frames) { wait_ = frames; }
    /// Shows the next letter, or several at once, if it is time. False if nothing new was shown.
    bool step(World& world, const Voice& voice, int letters = 1);
    /// Shows the rest at once, in silence.
    void finish();

    int shown() const { return shown_; }
    int length() const { return static_cast<int>(letters_.size()); }
    bool complete() const { return shown_ == length(); }
    /// The letter that will show next, or 0 after the last. A line break is '\r' or '\n'.
    char upcoming() const { return complete() ? '\0' : letters_[shown_].symbol; }
    std::string text() const { return textOf(letters_); }
    std::string shownText() const { return textOf(shownLetters()); }
    /// For drawing letter by letter. The extra length of a line break shows here as carriage returns.
    std::span<const Letter> shownLetters() const { return std::span(letters_).first(shown_); }

private:
    static std::string textOf(std::span<const Letter> letters);

    int lineBreakLength_;
    std::vector<Letter> letters_;
    int pace_ = 1;
    int shown_ = 0;
    int wait_ = 0;
};

} // namespace corvie
