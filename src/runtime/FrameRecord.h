#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/Colour.h"
#include "runtime/Math.h"

namespace corvie {

/// A frame of a sprite as it was drawn. Places are on the screen, where (0, 0) is its top left corner.
struct DrawnSprite {
    int order = 0;  ///< among everything drawn in the frame, from 0
    std::string by; ///< the type of the instance whose draw handler drew it
    std::string name;
    int frame = 0;
    Point at; ///< where the sprite's origin landed
    Point scale{1, 1};
    double angle = 0;
    Colour colour;
    double alpha = 1;
};

/// A text as it was drawn, with the colour of each of its letters.
struct DrawnText {
    int order = 0;
    std::string by;
    std::string text;
    std::string font;
    Point at; ///< where it was anchored: for letters placed one by one, the first letter
    Point scale{1, 1};
    std::vector<Colour> colours; ///< one for each letter of `text`, line breaks too
    double alpha = 1;

    /// The colour of each letter of the first place where `part` stands; empty if it does not.
    std::vector<Colour> coloursOf(std::string_view part) const;
    /// Whether every letter of `part`, where it first stands, is drawn in that colour.
    bool inColour(std::string_view part, Colour colour) const;
};

/// A filled or outlined shape: boxes, lines and circles by the box round them, a cover by the whole screen.
struct DrawnShape {
    enum class Kind { box, outline, line, circle, ring, cover };

    int order = 0;
    std::string by;
    Kind kind = Kind::box;
    Box box;
    Colour colour; ///< of its top left corner, where it shades from one colour to another
    double alpha = 1;
};

/// What one frame showed, in the game's own terms and in the order in which it was drawn. Only what could be seen is
/// noted: nothing wholly transparent. The room's tiles and backgrounds are left out.
struct FrameRecord {
    std::vector<DrawnSprite> sprites;
    std::vector<DrawnText> texts;
    std::vector<DrawnShape> shapes;

    void clear();

    /// Every drawing of that sprite.
    std::vector<const DrawnSprite*> spritesNamed(std::string_view name) const;
    /// The first drawing of that sprite; null if it was not drawn.
    const DrawnSprite* sprite(std::string_view name) const;
    /// The first text in which `part` stands; null if none.
    const DrawnText* text(std::string_view part) const;
    /// Every text, in order, with " | " between them.
    std::string allTexts() const;
    /// One line for each thing drawn, in order, for a person to read.
    std::string listing() const;
};

/// "white", "yellow" and the other named colours by name, the rest as #rrggbb.
std::string describe(Colour colour);

} // namespace corvie
