/*
 * Checks that picking from an empty list throws a Fault holding the caller's description of the
 * list, and that a list of one gives its only item.
 */
#include "runtime/Chance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Fault.h"

namespace corvie {
namespace {

TEST(Chance, APickFromNothingIsAFaultThatNamesWhatWasEmpty) {
    Chance chance;
    const std::vector<std::string> none;
    try {
        chance.pickFrom(none, "flavour lines");
        // Reached only if the pick did not throw.
        FAIL() << "a pick from an empty list gave something";
    } catch (const Fault& fault) {
        EXPECT_NE(std::string(fault.what()).find("flavour lines"), std::string::npos) << fault.what();
    }
    const std::vector<std::string> one{"only"};
    EXPECT_EQ(chance.pickFrom(one, "flavour lines"), "only");
}

} // namespace
} // namespace corvie
