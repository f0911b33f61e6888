/*
 * Searches the drawings noted for one frame and turns them into readable text. Sprites, texts and
 * shapes sit in three separate vectors, and the `order` number that each drawing carries is what
 * lets `listing` merge them again. The searches walk a single vector from its front and hand out
 * pointers into it, while the small helpers at the top build the pieces of a listing line.
 */
#include "runtime/FrameRecord.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "runtime/Numbers.h"

namespace corvie {
namespace {

std::string place(Point at) {
    return formatNumber(at.x) + ',' + formatNumber(at.y);
}

// An alpha of 1 is left out, so only see-through drawings mention it.
std::string lookOf(Colour colour, double alpha) {
    return describe(colour) + (alpha < 1 ? " alpha " + formatNumber(alpha) : "");
}

// Keeps a text on one line of the listing: a line break becomes a backslash and an n, and carriage
// returns are dropped. Quotes and backslashes pass through as they are, so the result is for
// reading, not for parsing back.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char letter : text) {
        if (letter == '\n') {
            out += "\\n";
        } else if (letter != '\r') {
            out += letter;
        }
    }
    return out + '"';
}

/// The colours of a text in runs, "white" or "white 0-4, red 5-6, white 7-20".
std::string runsOf(const std::vector<Colour>& colours) {
    std::string out;
    // Each pass takes the longest run from `start`; `end` is its last letter, included. The
    // positions count letters of the text itself, not of its quoted form, where a line break takes
    // two characters. No colours give an empty string.
    for (std::size_t start = 0; start < colours.size();) {
        std::size_t end = start;
        while (end + 1 < colours.size() && colours[end + 1] == colours[start]) ++end;
        // True only if the first run reaches the last letter, so a text in a single colour shows
        // no positions.
        if (start == 0 && end + 1 == colours.size()) return describe(colours[start]);
        out += (out.empty() ? "" : ", ") + describe(colours[start]) + ' ' + std::to_string(start) + '-' +
               std::to_string(end);
        start = end + 1;
    }
    return out;
}

const char* nameOf(DrawnShape::Kind kind) {
    switch (kind) {
        case DrawnShape::Kind::box: return "box";
        case DrawnShape::Kind::outline: return "outline";
        case DrawnShape::Kind::line: return "line";
        case DrawnShape::Kind::circle: return "circle";
        case DrawnShape::Kind::ring: return "ring";
        case DrawnShape::Kind::cover: return "cover";
    }
    // Reached only by a value outside the enum. With no `default:` above, a compiler that checks
    // switches can name a kind that was left out.
    return "shape";
}

} // namespace

std::string describe(Colour colour) {
    static constexpr std::array named{
        std::pair{colours::white, "white"}, std::pair{colours::black, "black"},   std::pair{colours::grey, "grey"},
        std::pair{colours::red, "red"},     std::pair{colours::orange, "orange"}, std::pair{colours::yellow, "yellow"},
        std::pair{colours::green, "green"}, std::pair{colours::cyan, "cyan"},     std::pair{colours::blue, "blue"},
    };
    // Only an exact match gets a name: 255, 160, 64 is "orange", but 255, 160, 65 becomes
    // "#ffa041".
    for (const auto& [known, name] : named) {
        if (known == colour) return name;
    }
    // Room for the hash, six digits and the closing zero; a channel of 8 bits never needs more
    // than two digits.
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return hex.data();
}

std::vector<Colour> DrawnText::coloursOf(std::string_view part) const {
    const std::size_t start = text.find(part);
    if (part.empty() || start == std::string::npos) return {};
    // Relies on `colours` having one entry for each letter of `text`; with fewer, this would read
    // past the end. In "HP 20" the part "20" starts at 3 and is 2 long, so entries 3 and 4 are
    // returned.
    return {colours.begin() + static_cast<std::ptrdiff_t>(start),
            colours.begin() + static_cast<std::ptrdiff_t>(start + part.size())};
}

bool DrawnText::inColour(std::string_view part, Colour colour) const {
    const std::vector<Colour> found = coloursOf(part);
    // `all_of` is true of an empty range, so without the first test a part that does not occur
    // would count as being in any colour.
    return !found.empty() && std::ranges::all_of(found, [&](Colour each) { return each == colour; });
}

void FrameRecord::clear() {
    sprites.clear();
    texts.clear();
    shapes.clear();
}

std::vector<const DrawnSprite*> FrameRecord::spritesNamed(std::string_view name) const {
    // The pointers lead into `sprites`, so they hold only until that vector is cleared or grows.
    // The same goes for what `sprite` and `text` return.
    std::vector<const DrawnSprite*> found;
    for (const DrawnSprite& drawn : sprites) {
        if (drawn.name == name) found.push_back(&drawn);
    }
    return found;
}

const DrawnSprite* FrameRecord::sprite(std::string_view name) const {
    const auto found = std::ranges::find(sprites, name, &DrawnSprite::name);
    return found == sprites.end() ? nullptr : &*found;
}

const DrawnText* FrameRecord::text(std::string_view part) const {
    const auto found =
        std::ranges::find_if(texts, [&](const DrawnText& drawn) { return drawn.text.find(part) != std::string::npos; });
    return found == texts.end() ? nullptr : &*found;
}

std::string FrameRecord::allTexts() const {
    std::string all;
    for (const DrawnText& drawn : texts) all += (all.empty() ? "" : " | ") + drawn.text;
    return all;
}

std::string FrameRecord::listing() const {
    // Each line is paired with its drawing's order, because the three loops below go kind by kind
    // and not in the order of drawing.
    std::vector<std::pair<int, std::string>> lines;
    for (const DrawnSprite& drawn : sprites) {
        std::string line = "sprite " + drawn.name + ' ' + std::to_string(drawn.frame) + " at " + place(drawn.at);
        // Scale and angle appear only where they differ from the defaults.
        if (drawn.scale != Point{1, 1}) line += " scale " + place(drawn.scale);
        if (drawn.angle != 0) line += " angle " + formatNumber(drawn.angle);
        lines.emplace_back(drawn.order, line + ' ' + lookOf(drawn.colour, drawn.alpha) + " by " + drawn.by);
    }
    for (const DrawnText& drawn : texts) {
        const std::string scale = drawn.scale != Point{1, 1} ? " scale " + place(drawn.scale) : "";
        // A text has a colour for each letter, so `runsOf` stands in for `lookOf` here and the
        // alpha is added separately.
        lines.emplace_back(drawn.order, "text " + quoted(drawn.text) + " in " + drawn.font + " at " + place(drawn.at) +
                                            scale + ' ' + runsOf(drawn.colours) +
                                            (drawn.alpha < 1 ? " alpha " + formatNumber(drawn.alpha) : "") + " by " +
                                            drawn.by);
    }
    for (const DrawnShape& drawn : shapes) {
        const Box& box = drawn.box;
        lines.emplace_back(drawn.order, std::string(nameOf(drawn.kind)) + ' ' + place({box.left, box.top}) + " to " +
                                            place({box.right, box.bottom}) + ' ' + lookOf(drawn.colour, drawn.alpha) +
                                            " by " + drawn.by);
    }
    // Pairs compare by order first; the line's wording decides only between equal orders.
    std::ranges::sort(lines);
    std::string all;
    for (const auto& [order, line] : lines) all += line + '\n';
    return all;
}

} // namespace corvie
