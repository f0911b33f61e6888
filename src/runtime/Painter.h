#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Canvas.h"
#include "runtime/Font.h"
#include "runtime/FrameRecord.h"
#include "runtime/Room.h"

namespace corvie {

class Assets;
class Instance;
struct View;

/// How a sprite is drawn: `{.scale = 2, .alpha = 0.5}`.
struct Look {
    double scale = 1; ///< multiplies both of the next two
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    Colour colour = colours::white;
    double alpha = 1;
};

/// How an instance's own fields say that it looks.
Look lookOf(const Instance& instance);

struct TextLook {
    double scale = 1; ///< multiplies both of the next two
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    Colour colour = colours::white;
    double alpha = 1;
    std::optional<Colour> shadesTo; ///< each line runs from `colour` at its left to this at its right
    double lineSpacing = 0;         ///< from one line's top to the next; 0 is the font's own
    double wrapWidth = 0;           ///< longer lines break at a blank; 0 is never
};

enum class Align { left, centre, right };

/// A letter with a place of its own, for text that shakes or waves.
struct Glyph {
    char letter;
    Point position;
    std::optional<Colour> colour = {}; ///< in place of the text's
};

/// What a draw handler draws with. Coordinates are the room's unless the handler calls `useViewCoordinates`.
/// Without a canvas it paints nothing, but still looks up every asset and notes every text.
class Painter {
public:
    explicit Painter(Assets& assets) : assets_(assets) {}

    /// For the rest of this handler, (0, 0) is the top left corner of the view.
    void useViewCoordinates() { offset_ = viewOffset_; }
    /// As each handler starts.
    void useRoomCoordinates() { offset_ = roomOffset_; }

    /// The instance's sprite as its fields say: what it draws if it has no draw handler.
    void self(const Instance& instance);
    void sprite(std::string_view name, double frame, Point at, const Look& look = {});
    void sprite(const Sprite& sprite, double frame, Point at, const Look& look = {});
    /// A frame pulled to four corners, clockwise from the top left.
    void skewedSprite(std::string_view name, double frame, const std::array<Point, 4>& corners, const Look& look = {});

    // Boxes are {left, top, right, bottom}; swapped edges are put right.
    void rectangle(const Box& box, Colour colour, double alpha = 1);
    void rectangle(const Box& box, const Gradient& gradient, double alpha = 1);
    void rectangleOutline(const Box& box, Colour colour, double alpha = 1);
    void roundedRectangle(const Box& box, Colour colour, double alpha = 1, int radius = 5);
    void roundedRectangle(const Box& box, const Gradient& gradient, double alpha = 1, int radius = 5);
    void line(Point from, Point to, Colour colour, double width = 1, double alpha = 1);
    void circle(const Circle& circle, Colour colour, double alpha = 1);
    void circleOutline(const Circle& circle, Colour colour, double alpha = 1);
    /// The whole screen, wherever the view is and however it shakes.
    void cover(Colour colour, double alpha = 1);

    /// The font and the alignment outlive the handler that sets them.
    void setFont(std::string_view name);
    void setAlign(Align align) { align_ = align; }
    const Font& font() const;
    /// "\n" breaks the line; a carriage return shows nothing.
    void text(Point at, std::string_view text, const TextLook& look = {});
    void glyphs(std::span<const Glyph> glyphs, const TextLook& look = {});

    /// From now on each frame notes what it draws, for tests and the driver to ask. The game itself never records,
    /// and pays for that with a test of a pointer in each call.
    void startRecording();
    void stopRecording();
    /// What the last frame drew; a Fault unless the painter records.
    const FrameRecord& record() const;

    // For the world, which draws the room round the handlers.
    void beginFrame(Canvas* canvas, Colour background, const View& view);
    void endFrame();
    void background(const Background& background);
    void tiles(const TileLayer& layer);
    /// The type of the instance whose draw handler runs, which the record names as the drawer.
    void drawing(const std::string* typeName) { drawer_ = typeName; }

private:
    void ring(const Circle& circle, double innerRadius, Colour colour, double alpha);
    // Paint without noting, for the strips of which a shape is made.
    void fill(const Box& box, Colour colour, double alpha);
    void fillShaded(const Box& box, const Gradient& gradient, double alpha);
    void letter(char letter, Point at, const TextLook& look);

    // Each notes a thing drawn, if the painter records, and puts it where it lands on the screen. Places are the
    // handler's, as it gave them.
    void note(const Sprite& sprite, double frame, Point at, const Look& look);
    void note(DrawnShape::Kind kind, const Box& box, Colour colour, double alpha);
    DrawnText* note(std::string_view text, Point at, const TextLook& look);
    int nextOrder() const;
    std::string drawer() const { return drawer_ ? *drawer_ : std::string(); }

    Assets& assets_;
    Canvas* canvas_ = nullptr;
    Point offset_;
    Point roomOffset_;
    Point viewOffset_;
    const Font* font_ = nullptr;
    Align align_ = Align::left;
    std::unique_ptr<FrameRecord> record_;
    const std::string* drawer_ = nullptr;
};

} // namespace corvie
