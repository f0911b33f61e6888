/*
 * Goes through the pages of the game's script and checks that their text can be shown and their
 * jumps followed. Each page is taken in its various forms and wordings, on each route, and
 * measured in the speaker's font against the box, the portrait and the answer cursors. A separate
 * test looks at the structure of the blocks: where jumps land and how a block ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "dialogue/TextBox.h"
#include "drive/Harness.h"
#include "ui/FramedBox.h"

namespace corvie {
namespace {

constexpr double rightEdge = textBox::frame.right - frameThickness;
// Taken off a cursor's centre, so that text to its left stops before the cursor itself.
constexpr double cursorRadius = 8;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // Trailing spaces are cut, as they take up no visible room. For a line of nothing but spaces
    // the search gives npos, and npos + 1 wraps to 0, which leaves an empty line.
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    return lines;
}

/// Answers stand on the last lines. Each must end before `limit`, and none may meet the question's words.
void expectOptionFits(const std::string& option, Point cursor, double limit, const std::vector<double>& lineEnds,
                      const Font& font) {
    const std::vector<std::string> lines = linesOf(option);
    // Must come before the loop below: with more lines than the box holds, the unsigned
    // subtraction there would wrap to a huge number and no line would be compared.
    ASSERT_LE(lines.size(), textBox::lineCount) << option;
    EXPECT_LE(cursor.x + textBox::optionIndent + font.width(option), limit) << option;
    for (std::size_t line = textBox::lineCount - lines.size(); line < lineEnds.size(); ++line) {
        EXPECT_LE(lineEnds[line], cursor.x - cursorRadius) << "the question runs into " << option;
    }
}

void expectWordsFit(const std::string& text, const Delivery& delivery, const Font& font) {
    // The text arrives with its marks already taken out, so a brace that is left belongs to a mark
    // that was not recognised.
    const auto printable = [](char letter) {
        return letter == '\n' || (Font::has(letter) && letter != '{' && letter != '}');
    };
    EXPECT_TRUE(std::ranges::all_of(text, printable)) << "a misspelt mark, or a letter that no font has";

    const double left = textBox::text.x + (delivery.expression ? textBox::portraitIndent : 0);
    std::vector<double> lineEnds;
    for (const std::string& line : linesOf(text)) {
        // A blank line ends at 0, so it can never run into an answer.
        lineEnds.push_back(line.empty() ? 0 : left + font.width(line));
        EXPECT_LE(lineEnds.back(), rightEdge) << "too long: " << line;
        EXPECT_LE(line.size(), 36) << "too long: " << line;
    }
    EXPECT_LE(lineEnds.size(), textBox::lineCount);

    if (const auto& options = delivery.options) {
        // The left answer has to stop before the right cursor, the right one before the inside of
        // the frame.
        expectOptionFits(options->left, textBox::leftCursor, textBox::rightCursor.x - cursorRadius, lineEnds, font);
        expectOptionFits(options->right, textBox::rightCursor, rightEdge, lineEnds, font);
    }
}

void expectPageFits(const Page& page, Assets& assets) {
    const SpeakerRow& speaker = speakerRow(page.delivery.speaker);
    for (const std::string& markup : page.text.wordings()) {
        SCOPED_TRACE(markup);
        expectWordsFit(plainText(markup), page.delivery, assets.font(speaker.font));
        if (const auto expression = page.delivery.expression) {
            ASSERT_FALSE(speaker.portrait.empty()) << "this speaker has no portrait";
            // A moving mouth also uses the frame after the expression's own: expression 4 then
            // needs frames 4 and 5, so at least 6 in the sprite.
            EXPECT_LT(*expression + (speaker.mouthMoves ? 1 : 0), assets.sprite(speaker.portrait).frames);
        }
    }
}

TEST(Scenes, EveryPageFitsTheBoxOnEveryRoute) {
    Harness game;
    global.name = "MMMMMM"; // the widest that can be entered
    for (const Route route : {Route::pacifist, Route::neutral, Route::genocide}) {
        global.route = route;
        for (const Block& block : game.world.provided<Script>()) {
            for (const Page& page : block.pages) {
                for (const Page& form : page.forms()) expectPageFits(form, game.assets);
            }
        }
        if (HasFailure()) break; // the next route would only say the same again
    }
}

TEST(Scenes, EveryJumpLandsAndEveryBlockEnds) {
    Harness game;
    for (const Block& block : game.world.provided<Script>()) {
        // front() and back() below are undefined for an empty block, so the test has to stop here.
        ASSERT_FALSE(block.pages.empty());
        SCOPED_TRACE(testing::PrintToString(block.pages.front().text.wordings()));
        for (const Page& page : block.pages) {
            for (const Page& form : page.forms()) {
                if (form.target.empty()) continue;
                // Names are looked up within the same block. A count of 0 is a jump to nowhere, 2
                // an ambiguous one.
                EXPECT_EQ(std::ranges::count(block.pages, form.target, &Page::name), 1) << form.target;
            }
        }
        for (const Page& last : block.pages.back().forms()) {
            // After the last page nothing follows, so it must either be something other than text
            // or a text that never turns.
            EXPECT_TRUE(last.kind != Page::Kind::text || last.turn == Page::Turn::never) << "it runs off its end";
        }
    }
}

} // namespace
} // namespace corvie
