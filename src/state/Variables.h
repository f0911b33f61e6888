#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "state/GlobalState.h"

namespace corvie {

/// A variable of `global` by name, with its text form.
struct Variable {
    std::string name;
    std::variant<int*, std::int64_t*, double*, bool*, std::string*, Route*, Facing*, ItemUse*, StoryEvent*> value;

    std::string text() const;
    /// False, and nothing changes, if the text is no value of this variable's type.
    bool assign(std::string_view text) const;
};

const std::vector<Variable>& variables();
/// Null if there is none.
const Variable* findVariable(std::string_view name);

/// The number by which the save file and the driver know that step of the story.
std::string storyEventText(StoryEvent event);

/// "Pacifist", "Neutral" or "Genocide".
std::string_view routeName(Route route);

} // namespace corvie
