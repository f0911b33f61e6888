/*
 * Reads a text source of pixel pictures into sprites with frames and into tiles. GridReader takes
 * the file line by line: a line is a command, a row of pixels, or a description of the latest
 * sprite. One picture is open at a time, drawing commands work on it, and closing it files it in
 * the grid, the library or both. The library is where `put` finds earlier pictures, including
 * those of included files. Anything it cannot follow fails with the line at fault.
 */
#include "bake/Grid.h"

#include <algorithm>
#include <map>

#include "bake/Palette.h"

namespace bake {
namespace {

/// Everything that `put` can name.
using Library = std::map<std::string, Image>;

/// Translucent, so that it suits any floor.
constexpr Pixel shadowColour{.a = 90};

class GridReader {
public:
    GridReader(Job& job, const Palette& palette, std::vector<Path> includers)
        : job_(job), palette_(palette), files_(std::move(includers)) {}

    Grid read(const Path& file) {
        files_.push_back(file);
        for (const Line& line : splitLines(file, job_.read(file))) apply(line);
        // A picture is stored when the next one opens, so the last in the file has to be closed
        // here. The grid is moved out, so a reader serves for one file.
        closePicture();
        return std::move(grid_);
    }

private:
    enum class Open { nothing, part, growingPart, frame, tile };

    void apply(const Line& line) {
        using Command = void (GridReader::*)(const Line&);
        static const std::map<std::string, Command> commands{
            {"include", &GridReader::include}, {"part", &GridReader::openPart}, {"sprite", &GridReader::openSprite},
            {"frame", &GridReader::openFrame}, {"tile", &GridReader::openTile}, {"at", &GridReader::moveTo},
            {"put", &GridReader::put},         {"fill", &GridReader::fill},     {"recolour", &GridReader::recolour},
            {"outline", &GridReader::outline}, {"shadow", &GridReader::shadow},
        };
        // Commands are looked up first, so a row whose letters happen to spell one, such as `at`,
        // is taken as that command. A line of several words that is no command is offered to the
        // latest sprite.
        if (const auto command = commands.find(line.words[0]); command != commands.end()) {
            (this->*command->second)(line);
        } else if (line.words.size() == 1) {
            paintRow(line);
        } else if (grid_.sprites.empty() || !grid_.sprites.back().describe(line)) {
            line.fail("`" + line.words[0] + "` is not a command here (and a row has no blanks)");
        }
    }

    void include(const Line& line) {
        line.expect("include FILE");
        // Normalised so that two spellings of one path, such as a/../b and b, compare equal in the
        // check for loops below.
        const Path file = (line.place.file.parent_path() / line.words[1]).lexically_normal();
        if (!std::filesystem::exists(file)) line.fail("there is no " + file.string());
        if (std::ranges::find(files_, file) != files_.end()) line.fail(line.words[1] + " includes itself");
        // The other reader starts with an empty library, so an included file cannot use names from
        // this one. It gets the chain of files that led here, which refuses a loop but lets two
        // files include the same third.
        GridReader other(job_, palette_, files_);
        other.read(file);
        // Only the library is taken over; the other file's sprites and tiles do not join this
        // grid. merge leaves names that are already here as they are, so an earlier picture wins
        // over an included one.
        library_.merge(other.library_);
    }

    void openPart(const Line& line) {
        if (line.words.size() == 4) return open(Open::part, line.words[1], {line.positive(2), line.positive(3)});
        line.expect("part NAME");
        open(Open::growingPart, line.words[1], {});
    }

    void openSprite(const Line& line) {
        line.expect("sprite NAME WIDTH HEIGHT");
        // Must come before the new sprite is added: closing a frame appends it to the last sprite,
        // which has to be the old one still.
        closePicture();
        const std::string& name = line.words[1];
        if (name.find('/') != std::string::npos) line.fail("a sprite's name has no `/`");
        if (std::ranges::count(grid_.sprites, name, &Sprite::name) > 0) line.fail("there is already a sprite " + name);
        grid_.sprites.push_back({.name = name, .width = line.positive(2), .height = line.positive(3)});
    }

    void openFrame(const Line& line) {
        line.expect("frame");
        if (grid_.sprites.empty()) line.fail("a frame needs a `sprite` above it");
        // Stores the frame before this one, so that the count below includes it. The frames of a
        // sprite crab are then named crab:0, crab:1 and so on; without this the second would be
        // crab:0 again.
        closePicture();
        const Sprite& sprite = grid_.sprites.back();
        open(Open::frame, sprite.name + ":" + std::to_string(sprite.frames.size()), {sprite.width, sprite.height});
    }

    void openTile(const Line& line) {
        line.expect("tile NAME");
        // Puts the previous tile in the grid first, so that the check for a repeated name sees it.
        closePicture();
        const std::string& name = line.words[1];
        if (std::ranges::count(grid_.tiles, name, &Tile::name) > 0) line.fail("there is already a tile " + name);
        open(Open::tile, name, {tileSize, tileSize});
    }

    // Stores the old picture before its name and pixels are overwritten. Callers that closed it
    // already lose nothing, as closing twice does nothing. The drawing position returns to the top
    // left corner.
    void open(Open kind, const std::string& name, Image blank) {
        closePicture();
        open_ = kind;
        name_ = name;
        picture_ = std::move(blank);
        x_ = y_ = 0;
    }

    void closePicture() {
        if (open_ == Open::nothing) return;
        if (open_ == Open::frame) grid_.sprites.back().frames.push_back(picture_);
        if (open_ == Open::tile) {
            grid_.tiles.push_back({name_, picture_});
            // A tile can be put as NAME:0 even when a part holds the plain name. A part closed
            // later takes the plain name over through the assignment below, so the part wins in
            // either order.
            library_[name_ + ":0"] = picture_;
            library_.try_emplace(name_, picture_); // A part of the same name goes first.
        } else {
            library_[name_] = picture_;
        }
        open_ = Open::nothing;
    }

    /// The open picture; a part with no stated size first grows to reach `right`, `bottom`.
    Image& picture(const Line& line, int right = 0, int bottom = 0) {
        if (open_ == Open::nothing) line.fail("no `part`, `frame` or `tile` is open");
        if (open_ == Open::growingPart) {
            // Taking the larger of both sizes means a part grows but does not shrink: one of 4 by
            // 2 asked to reach 6, 1 becomes 6 by 2. Callers that pass no reach keep the size as it
            // is.
            picture_ = picture_.cropped(0, 0, std::max(right, picture_.width()), std::max(bottom, picture_.height()));
        }
        return picture_;
    }

    void moveTo(const Line& line) {
        line.expect("at X Y");
        x_ = line.number(1);
        y_ = line.number(2);
    }

    // A dot leaves the pixel as it was, while `_` replaces it with an empty one. After `at 3 5`,
    // the row `W.W` sets 3, 5 and 5, 5; the next row starts at 3, 6, since x_ stays and y_ moves
    // down.
    void paintRow(const Line& line) {
        const std::string& row = line.words[0];
        Image& image = picture(line, x_ + static_cast<int>(row.size()), y_ + 1);
        for (int x = x_; const char letter : row) {
            if (letter != '.') {
                if (!image.contains(x, y_)) {
                    line.fail("pixel " + std::to_string(x) + ", " + std::to_string(y_) + " is outside " + name_);
                }
                image.set(x, y_, letter == '_' ? Pixel{} : palette_.colour(letter, line.place));
            }
            ++x;
        }
        ++y_;
    }

    void put(const Line& line) {
        if (line.words.size() < 4) line.expect("put NAME X Y");
        const auto found = library_.find(line.words[1]);
        if (found == library_.end()) line.fail("nothing above is called " + line.words[1]);
        // A copy, so the changes below do not reach the library. They are applied in the order
        // written, which matters: a turn and then a mirror differs from a mirror and then a turn.
        Image piece = found->second;
        for (std::size_t i = 4; i < line.words.size(); ++i) piece = transformed(piece, line.words[i], line);
        const int x = line.number(2);
        const int y = line.number(3);
        // The size is read after the changes, because a turn can swap width and height; x and y
        // are where the top left of the changed piece goes.
        picture(line, x + piece.width(), y + piece.height()).paint(piece, x, y);
    }

    static Image transformed(const Image& piece, const std::string& how, const Line& line) {
        if (how == "mirror") return piece.mirrored();
        if (how == "flip") return piece.flipped();
        if (how == "turn") return piece.turned();
        line.fail("`" + how + "` is not `mirror`, `flip` or `turn`");
    }

    void fill(const Line& line) {
        line.expect("fill LETTER X Y WIDTH HEIGHT");
        const int x = line.number(2);
        const int y = line.number(3);
        const int width = line.positive(4);
        const int height = line.positive(5);
        picture(line, x + width, y + height).fill(x, y, width, height, colourArgument(line));
    }

    void recolour(const Line& line) {
        line.expect("recolour FROM TO");
        const std::string& from = line.words[1];
        const std::string& to = line.words[2];
        if (from.size() != to.size()) line.fail("each letter needs one to become");
        // The old colours are looked up first and each pixel is changed at most once, so `recolour
        // AB BA` swaps two colours instead of turning both into one.
        std::vector<Pixel> old;
        for (const char letter : from) old.push_back(palette_.colour(letter, line.place));
        for (Pixel& pixel : picture(line).pixels()) {
            const auto found = std::ranges::find(old, pixel);
            if (found != old.end()) pixel = palette_.colour(to[found - old.begin()], line.place);
        }
    }

    void outline(const Line& line) {
        line.expect("outline LETTER");
        picture(line).outline(colourArgument(line));
    }

    void shadow(const Line& line) {
        line.expect("shadow X Y WIDTH HEIGHT");
        const int left = line.number(1);
        const int top = line.number(2);
        Image oval(line.positive(3), line.positive(4));
        for (int y = 0; y < oval.height(); ++y) {
            for (int x = 0; x < oval.width(); ++x) {
                // Measures from the middle of the pixel, scaled so that the oval's edge lies at 1.
                // In a 4 by 4 shadow the corner pixel is at -0.75 both ways, and 0.5625 + 0.5625
                // is over 1, so it stays empty.
                const double across = (2.0 * x + 1) / oval.width() - 1;
                const double down = (2.0 * y + 1) / oval.height() - 1;
                if (across * across + down * down <= 1) oval.set(x, y, shadowColour);
            }
        }
        picture(line, left + oval.width(), top + oval.height()).paint(oval, left, top);
    }

    Pixel colourArgument(const Line& line) const {
        if (line.words[1].size() != 1) line.fail("`" + line.words[1] + "` is not one letter");
        return palette_.colour(line.words[1][0], line.place);
    }

    Job& job_;
    const Palette& palette_;
    std::vector<Path> files_; ///< This file and those that led to it.
    Grid grid_;
    Library library_;

    Open open_ = Open::nothing;
    std::string name_;
    Image picture_;
    int x_ = 0;
    int y_ = 0;
};

} // namespace

Grid readGrid(Job& job) {
    // The reader and those it makes for included files hold this by reference, so it has to
    // outlive them.
    const Palette palette(job);
    return GridReader(job, palette, {}).read(job.source());
}

} // namespace bake
