/*
 * Turns strings and lists of placed glyphs into canvas blits, one for each visible letter. Text is
 * cut into lines, each line is shifted by the current alignment, and the letters of both kinds of
 * input end in the same step, which adds the painter's offset and the look's scale. A font has to
 * be set before text is measured or drawn. Both ways in also fill a record of what was drawn, if
 * one is kept, even when there is no canvas.
 */
#include "runtime/Assets.h"
#include "runtime/Fault.h"
#include "runtime/Painter.h"

namespace corvie {
namespace {

/// Cuts the first line off the text: up to a line break, or to the last blank that keeps it within the width.
std::string_view takeLine(std::string_view& text, const Font& font, double wrapWidth) {
    std::string_view line = text.substr(0, text.find('\n'));
    // Gives up one word at a time from the end. A single word that is too wide has no blank left
    // and stays whole; a width of 0 or less turns wrapping off.
    while (wrapWidth > 0 && font.width(line) > wrapWidth && line.rfind(' ') != std::string_view::npos) {
        line = line.substr(0, line.rfind(' '));
    }
    // The break or blank goes too, so even an empty line shortens the text and the caller's loop
    // ends: "ab\ncd" leaves "cd".
    text.remove_prefix(line.size() < text.size() ? line.size() + 1 : line.size());
    return line;
}

double shareLeftOfAnchor(Align align) {
    return align == Align::left ? 0 : align == Align::centre ? 0.5 : 1;
}

Colour between(Colour from, Colour to, double share) {
    const auto mixed = [share](double a, double b) { return static_cast<std::uint8_t>(std::lerp(a, b, share)); };
    return {mixed(from.red, to.red), mixed(from.green, to.green), mixed(from.blue, to.blue)};
}

} // namespace

void Painter::setFont(std::string_view name) {
    font_ = &assets_.font(name);
}

const Font& Painter::font() const {
    if (!font_) throw Fault("text is drawn before any font is set");
    return *font_;
}

void Painter::text(Point at, std::string_view text, const TextLook& look) {
    const Font& face = font();
    // Noted before the loop below eats the text away, with one colour for each character, line
    // breaks included.
    if (DrawnText* noted = note(text, at, look)) noted->colours.assign(text.size(), look.colour);
    if (!canvas_) return;

    const Point scale = Point{look.xscale, look.yscale} * look.scale;
    Point pen;
    while (!text.empty()) {
        const std::string_view line = takeLine(text, face, look.wrapWidth);
        const double width = face.width(line);
        const double left = -std::floor(width * shareLeftOfAnchor(align_));
        pen.x = left;
        TextLook own = look;
        for (const char next : line) {
            if (look.shadesTo) own.colour = between(look.colour, *look.shadesTo, (pen.x - left) / width);
            // The pen counts unscaled font units and is scaled and turned about the anchor only
            // here, so wrap width and line spacing are unscaled too.
            letter(next, at + rotated({pen.x * scale.x, pen.y * scale.y}, look.angle), own);
            pen.x += face.advance(next);
        }
        pen.y += look.lineSpacing > 0 ? look.lineSpacing : face.lineHeight;
    }
}

void Painter::glyphs(std::span<const Glyph> glyphs, const TextLook& look) {
    if (glyphs.empty() || look.alpha <= 0) return;
    // The record starts without text; letters and colours are then added in pairs, so they stay in
    // step.
    DrawnText* noted = note("", glyphs.front().position, look);
    for (const Glyph& glyph : glyphs) {
        if (noted) {
            noted->text += glyph.letter;
            noted->colours.push_back(glyph.colour.value_or(look.colour));
        }
        TextLook own = look;
        own.colour = glyph.colour.value_or(look.colour);
        if (canvas_) letter(glyph.letter, glyph.position, own);
    }
}

void Painter::letter(char letter, Point at, const TextLook& look) {
    if (letter == ' ' || !Font::has(letter)) return;
    const PixelRect cell = font().cell(letter);
    const Point scale = Point{look.xscale, look.yscale} * look.scale;
    at = at + offset_;
    canvas_->blit(font_->picture, {.source = cell,
                                   .position = at,
                                   .scale = scale,
                                   .angle = look.angle,
                                   .colour = look.colour,
                                   .alpha = look.alpha});
}

} // namespace corvie
