#pragma once

#include <stdexcept>

namespace corvie {

/// Something the game cannot go on without is missing or damaged. The message is one line that names it.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace corvie
