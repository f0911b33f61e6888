#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/SpeakerTable.h"

// What a scene is made of. dialogue/Vocabulary.h shows how one is written.

namespace corvie {

class Chance;
class objGLOBALDIALOGUE;
using Director = objGLOBALDIALOGUE;

/// A function of the director that may leave out its parameter: `[](Director& d) {...}` or `[] {...}`.
template <class Result>
class Cue {
public:
    template <std::invocable<Director&> Function>
    Cue(Function function) : function_(std::move(function)) {} // NOLINT(google-explicit-constructor)
    template <std::invocable Function>
    Cue(Function function)
        : function_([function](Director&) { return function(); }) {} // NOLINT(google-explicit-constructor)

    Result operator()(Director& director) const { return function_(director); }

private:
    std::function<Result(Director&)> function_;
};

using Condition = Cue<bool>;
using Effect = Cue<void>;

/// A page's words, with the marks of ui/Markup.h: a string, or a function that makes one as the page opens.
class Text {
public:
    Text() = default;
    Text(const char* words) : Text(std::string(words)) {} // NOLINT(google-explicit-constructor)
    Text(std::string words);                              // NOLINT(google-explicit-constructor)
    template <std::invocable Function>
    Text(Function function) : wordings_{std::move(function)} {} // NOLINT(google-explicit-constructor)

    static Text oneOf(const std::vector<Text>& texts);

    std::string choose(Chance& chance) const;
    /// Everything that it could say right now.
    std::vector<std::string> wordings() const;

private:
    std::vector<std::function<std::string()>> wordings_;
};

enum class Answer { left, right };
enum class Side { top, bottom };

/// The two answers to a question. One of several lines grows upward from the page's third line.
struct Options {
    std::string left;
    std::string right;
};

/// How a page's words are delivered. Nothing of this carries over to the next page.
struct Delivery {
    Speaker speaker = Speaker::narrator;
    Tone tone = Tone::usual;
    std::optional<int> expression; ///< the portrait's frame; none shows no portrait
    bool popsIn = false;
    int pace = 1;
    bool shaking = false;
    bool wavy = false;
    std::optional<Options> options;
};

/// One page of a block. Each modifier returns a changed copy, so they chain: `say("...").slow(3).shaking()`.
struct Page {
    /// All but `text` show nothing and last no time.
    enum class Kind { text, close, handOver, chain, jump };
    /// What turns a page of text.
    enum class Turn { byKey, whenTyped, byTimer, never };
    struct Variant;
    struct LetterEffect {
        int letter;
        Effect effect;
    };
    /// Effects of a page that every variant of it keeps, whether the variant is given as words or as a page.
    struct KeptEffects {
        std::vector<Effect> opening;
        std::vector<Effect> everyFrame;
        std::vector<LetterEffect> atLetters;
    };

    Kind kind = Kind::text;
    Text text;
    Delivery delivery;
    Turn turn = Turn::byKey;
    int frames = 0; ///< of a close, or of a turn by timer
    std::optional<Side> side;
    std::optional<int> framesOfCloseOnRight;
    bool cursorStartsLeft = false;
    std::string name;   ///< for a jump to find it by
    std::string target; ///< where a jump leads; empty is the next page
    std::vector<Effect> openingEffects;
    std::vector<Effect> frameEffects;
    std::vector<LetterEffect> letterEffects;
    KeptEffects keptEffects;
    std::vector<Variant> variants;

    // Delivery.

    /// One letter every so many frames.
    Page slow(int framesPerLetter) const;
    Page shaking() const;
    Page wavy() const;
    Page inTone(Tone tone) const;
    /// The portrait appears a moment after the first letter.
    Page popIn() const;
    /// Moves the box, for this page and those after it.
    Page at(Side where) const;

    // Turning.

    /// Shows two answers once the words are typed. Later pages tell them apart by `onLeft`, `onRight` or `d.apos`.
    Page choice(std::string left, std::string right) const;
    /// The right answer ends the talk, as `close(frames)` does.
    Page closeOnRight(int closeFrames) const;
    /// Without this, the cursor stays where the last question left it.
    Page resetCursor() const;
    /// Turns the moment that it is typed: an interrupted sentence.
    Page cutOff() const;
    /// Ignores the keys, and turns that many frames after its last letter but one.
    Page turnsAfter(int turnFrames) const;
    /// Ignores the keys, and stays until some object restarts the director or removes it.
    Page waiting() const;
    Page label(std::string pageName) const;

    // Effects. They run after the page has chosen its variant and its words. Those of `then`, `atLetter` and
    // `everyFrame` are this form's own, and a variant given as a page has its own instead; those of the `always`
    // forms belong to the page whichever variant it takes: a heal that every candle gives, the music that a scene
    // starts whatever is said over it.

    /// Once, as the page opens.
    Page then(Effect effect) const;
    /// Once, as that letter appears (counted from 1), even if the player hurries past it.
    Page atLetter(int letter, Effect effect) const;
    Page everyFrame(Effect effect) const;
    Page alwaysThen(Effect effect) const;
    Page alwaysAtLetter(int letter, Effect effect) const;
    Page alwaysEveryFrame(Effect effect) const;

    // Variants. As the page opens, the first whose condition holds is taken. Given only words, a variant keeps
    // everything else of this page. Given a page, it keeps the effects of the `always` forms and, unless it says
    // where the box goes, the box's side; its words, delivery, turning and other effects are its own.

    Page when(Condition condition, Text words) const;
    Page when(Condition condition, Page other) const;
    Page onGenocide(Text words) const;
    Page onGenocide(Page other) const;
    Page onLeft(Text words) const;
    Page onLeft(Page other) const;
    Page onRight(Text words) const;
    Page onRight(Page other) const;

    /// This page, or the variant of it that holds now, with all of its effects as its own.
    Page resolved(Director& director) const;
    /// This page and every variant of it.
    std::vector<Page> forms() const;
};

struct Page::Variant {
    Condition condition;
    Page page;
    bool wordsOnly = false;
};

/// A run of pages, live while its key holds.
struct Block {
    Condition key;
    std::vector<Page> pages;
};

/// Blocks in their order. Where two are live at once the effects of both run, and the later one's words show.
using Script = std::vector<Block>;

} // namespace corvie
