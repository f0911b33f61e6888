/*
 * Turns marked-up text into letters that carry their own colour and delay. `readMarkup` keeps a
 * running style and copies it into each letter, while `applyMark` changes that style or, for a
 * pause, the last letter already read.
 */
#include "ui/Markup.h"

#include <charconv>
#include <utility>

namespace corvie {
namespace {

constexpr std::pair<std::string_view, Colour> highlights[] = {
    {"yellow", colours::yellow}, {"red", colours::red},   {"darkred", {128, 0, 0}}, {"orange", colours::orange},
    {"green", colours::green},   {"teal", {0, 128, 128}}, {"blue", colours::blue},
};

std::optional<int> framesIn(std::string_view text) {
    int frames = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    // The whole text must be a number of at least 1: "12a", "0" and an empty text are refused.
    if (error != std::errc() || end != text.data() + text.size() || frames < 1) return std::nullopt;
    return frames;
}

/// Applies a mark to the letters so far or to the style of those to come. False if it is no mark.
bool applyMark(std::string_view mark, std::vector<Letter>& letters, Letter& style) {
    constexpr std::string_view slow = "slow ";
    // A pause belongs to the letter before it, so at the very start "{12}" has nothing to hold on
    // to and is read as ordinary text.
    if (const auto pause = framesIn(mark); pause && !letters.empty()) {
        letters.back().delay = pause;
        return true;
    }
    if (mark.starts_with(slow)) {
        style.delay = framesIn(mark.substr(slow.size()));
        return style.delay.has_value();
    }
    // This ends the colour only; a `slow` stays in force.
    if (mark == "/") {
        style.colour.reset();
        return true;
    }
    for (const auto& [name, colour] : highlights) {
        if (mark != name) continue;
        style.colour = colour;
        return true;
    }
    return false;
}

} // namespace

std::vector<Letter> readMarkup(std::string_view markup) {
    std::vector<Letter> letters;
    Letter style;
    for (std::size_t at = 0; at < markup.size(); ++at) {
        const std::size_t end = markup[at] == '{' ? markup.find('}', at) : std::string_view::npos;
        if (end != std::string_view::npos && applyMark(markup.substr(at + 1, end - at - 1), letters, style)) {
            at = end;
        } else {
            // After a brace that opens no mark, only the brace is taken and reading goes on behind
            // it, so "{a}" gives three letters.
            style.symbol = markup[at];
            letters.push_back(style);
        }
    }
    return letters;
}

std::string plainText(std::string_view markup) {
    std::string text;
    for (const Letter& letter : readMarkup(markup)) text += letter.symbol;
    return text;
}

} // namespace corvie
