/*
 * Turns a font source into a sheet of glyph cells and a text file of measures. FontSource reads
 * the measures and the rows of dots, taking glyphs from other files where a `like` line says so.
 * bakeFont then walks the letters from blank to tilde, drawing a cell and writing an advance for
 * each. Both outputs follow that one order, so a letter's place in them is its code less that of
 * the blank: 33 for A.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>

#include "bake/Bakers.h"
#include "bake/Image.h"

namespace bake {
namespace {

constexpr char firstLetter = ' ';
constexpr char lastLetter = '~';
constexpr int cellsPerRow = 16;
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel black{0, 0, 0, 255};

struct Glyph {
    Place place;
    std::vector<std::string> rows;
};

/// A font's source: its measures by name, and its glyphs as rows of dots. studio/README.md describes it.
class FontSource {
public:
    explicit FontSource(Job& job) : job_(job) { read(job.source()); }

    bool has(const std::string& measure) const { return measures_.contains(measure); }

    // Word 0 of the line is the measure's own name, so index 0 means word 1. In `cell 8 16`, index
    // 1 gives 16.
    int number(const std::string& measure, std::size_t index = 0) const {
        if (!has(measure)) throw Error({job_.source()}, "needs a `" + measure + "` line");
        return measures_.at(measure).number(index + 1);
    }

    int numberOr(const std::string& measure, int otherwise) const { return has(measure) ? number(measure) : otherwise; }

    /// Null for the blank, and for what a partial font leaves out.
    const Glyph* glyph(char letter) const {
        // The letter's own glyph goes first and its capital stands in for a missing one, so a font
        // with no small letters still bakes.
        for (const char candidate : {letter, static_cast<char>(std::toupper(letter))}) {
            if (glyphs_.contains(candidate)) return &glyphs_.at(candidate);
        }
        if (letter == ' ' || has("partial")) return nullptr;
        throw Error({job_.source()}, std::string("has no glyph for ") + letter);
    }

private:
    void read(const Path& file) {
        static const std::set<std::string> measures{"cell",    "line",    "top",   "pitch",   "dot",    "slant",
                                                    "advance", "spacing", "blank", "outline", "partial"};
        // The letters of the latest `glyphs` line, to which the rows below it are dealt out. It is
        // empty at first, so a row above any such line fails in addRow.
        std::string letters;
        for (const Line& line : splitLines(file, job_.read(file))) {
            if (line.words[0] == "like") {
                borrowGlyphs(line);
            } else if (line.words[0] == "glyphs") {
                line.expect("glyphs LETTERS");
                letters = line.words[1];
                // Assigning a new Glyph drops any rows the letter had. A font can so replace a
                // borrowed glyph, but only below its `like` line; above it, the borrowed one would
                // win.
                for (const char letter : letters) glyphs_[letter] = {line.place};
            } else if (measures.contains(line.words[0])) {
                measures_[line.words[0]] = line;
            } else {
                addRow(letters, line);
            }
        }
    }

    void borrowGlyphs(const Line& line) {
        line.expect("like FILE");
        const Path file = line.place.file.parent_path() / line.words[1];
        if (job_.inputs().contains(file)) line.fail(line.words[1] + " is already being read");
        // Reading the other file overwrites measures of the same name, so this file's own are put
        // back afterwards. Only glyphs are borrowed, and even a `partial` line there has no effect
        // here.
        const auto own = measures_;
        read(file);
        measures_ = own;
    }

    // One line holds one row of several glyphs side by side: under `glyphs AB`, the line `W.W WW.`
    // adds W.W to A and WW. to B.
    void addRow(const std::string& letters, const Line& line) {
        if (line.words.size() != letters.size()) line.fail("expected a row of each of these glyphs: " + letters);
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (line.words[i].find_first_not_of("W.") != std::string::npos) line.fail("a glyph is made of `W` and `.`");
            glyphs_[letters[i]].rows.push_back(line.words[i]);
        }
    }

    Job& job_;
    std::map<std::string, Line> measures_;
    std::map<char, Glyph> glyphs_;
};

/// Halves go to the even side, which keeps a glyph symmetrical at a pitch of 25 tenths: 0, 2, 5, 8, 10.
int offsetOf(std::size_t index, int tenths) {
    return static_cast<int>(std::nearbyint(static_cast<double>(index) * tenths / 10));
}

int uprightWidth(const FontSource& font, const Glyph& glyph) {
    // Starts at 1 so that a glyph without rows does not make columns - 1 wrap round. With 5
    // columns, a pitch of 25 tenths and dots 2 wide, the width is 10 + 2 = 12.
    std::size_t columns = 1;
    for (const std::string& row : glyph.rows) columns = std::max(columns, row.size());
    return offsetOf(columns - 1, font.number("pitch", 0)) + font.number("dot", 0);
}

// A fixed `advance` holds for every letter, the blank too. Without one, a glyph takes its own
// width plus `spacing`, and a letter with no glyph takes `blank`.
int advanceOf(const FontSource& font, const Glyph* glyph) {
    if (font.has("advance")) return font.number("advance");
    return glyph ? uprightWidth(font, *glyph) + font.number("spacing") : font.number("blank");
}

Image drawGlyph(const FontSource& font, const Glyph* glyph) {
    Image cell(font.number("cell", 0), font.number("cell", 1));
    if (!glyph) return cell;
    // With a fixed advance the glyph is centred in it: 16 with a width of 12 leaves 2 on the left.
    // Otherwise it starts far enough in to leave room for the outline.
    const int left =
        font.has("advance") ? (font.number("advance") - uprightWidth(font, *glyph)) / 2 : font.numberOr("outline", 0);
    const int dotWidth = font.number("dot", 0);
    const int dotHeight = font.number("dot", 1);
    for (std::size_t row = 0; row < glyph->rows.size(); ++row) {
        const int y = font.number("top") + offsetOf(row, font.number("pitch", 1));
        // The slant is a percentage of the height above the cell's bottom, so upper rows move
        // further right. At slant 25 in a cell 32 high, a row at y 12 moves 20 * 25 / 100 = 5.
        const int lean = (cell.height() - y) * font.numberOr("slant", 0) / 100;
        for (std::size_t column = 0; column < glyph->rows[row].size(); ++column) {
            if (glyph->rows[row][column] == '.') continue;
            const int x = left + lean + offsetOf(column, font.number("pitch", 0));
            // Both the top left and the bottom right pixel of the dot must lie in the cell. The
            // error points at the `glyphs` line, which may be in a borrowed file.
            if (!cell.contains(x, y) || !cell.contains(x + dotWidth - 1, y + dotHeight - 1)) {
                throw Error(glyph->place, "one of these glyphs does not fit the cell");
            }
            cell.fill(x, y, dotWidth, dotHeight, white);
        }
    }
    for (int i = 0; i < font.numberOr("outline", 0); ++i) cell.outline(black);
    return cell;
}

} // namespace

void bakeFont(Job& job) {
    const FontSource font(job);
    std::vector<Image> cells;
    std::ostringstream text;
    text << "cell " << font.number("cell", 0) << ' ' << font.number("cell", 1) << "\nline " << font.number("line")
         << "\nadvances";
    for (char letter = firstLetter; letter <= lastLetter; ++letter) {
        // Every cell is drawn before anything is saved, so a missing measure or a glyph that does
        // not fit throws before either output is written.
        cells.push_back(drawGlyph(font, font.glyph(letter)));
        text << ' ' << advanceOf(font, font.glyph(letter));
    }
    text << '\n';
    arrange(cells, cellsPerRow).save(job.output(job.name() + ".png"));
    writeFile(job.output(job.name() + ".font"), text.str());
}

} // namespace bake
