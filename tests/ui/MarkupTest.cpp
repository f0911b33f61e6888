/*
 * Checks that a colour mark in braces adds no letter to the text and gives its colour to the
 * letters after it.
 */
#include "ui/Markup.h"

#include <gtest/gtest.h>

namespace corvie {
namespace {

TEST(Markup, EachHighlightGivesTheLettersAfterItsOwnColour) {
    const std::pair<const char*, Colour> highlights[] = {{"{yellow}", colours::yellow},
                                                         {"{red}", colours::red},
                                                         {"{orange}", colours::orange},
                                                         {"{green}", colours::green},
                                                         {"{blue}", colours::blue}};
    for (const auto& [mark, colour] : highlights) {
        const std::vector<Letter> letters = readMarkup(std::string("a") + mark + "bc");
        // From a{red}bc come three letters, a, b and c; a wrong count ends the test here, before
        // the checks below index past the end.
        ASSERT_EQ(letters.size(), 3U) << mark;
        EXPECT_FALSE(letters[0].colour) << mark;
        EXPECT_EQ(letters[1].colour, colour) << mark;
        EXPECT_EQ(letters[2].colour, colour) << mark;
    }
}

} // namespace
} // namespace corvie
