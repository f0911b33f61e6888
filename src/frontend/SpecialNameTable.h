#pragma once

#include <string>
#include <vector>

namespace corvie {

/// What the game has to say about a name.
struct SpecialName {
    enum class Verdict { allowed, refused, endsGame };

    std::vector<std::string> names; ///< in lower case
    Verdict verdict;
    std::vector<std::string> reactions; ///< of several, one is picked anew in every frame
};

/// The row for that name, whatever its case. Any name has one.
const SpecialName& specialName(std::string name);

} // namespace corvie
